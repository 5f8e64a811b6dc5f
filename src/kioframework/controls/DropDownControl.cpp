#include "kioframework/controls/DropDownControl.h"

namespace Kio {

Result LDropDownControl::Initialize()
{
    const Result result = LControl::Initialize();
    mHandlers.AddHandler(&LDropDownControl::OnPress, this, NID_MOUSE_DOWN);
    return result;
}

Result LDropDownControl::TakeFocus(bool forward)
{
    const auto self = KeepAlive();
    const Result result = LControl::TakeFocus(forward);

    // Hiding a panel that has the focus comes back here, so the flag is written afterwards.
    const bool wasShown = IsDropDownShown();
    if (wasShown)
        ShowDropDown(false);
    mClosedOnFocus = wasShown;
    return result;
}

bool LDropDownControl::OnFocusLost()
{
    const auto self = KeepAlive();
    ShowDropDown(false);
    return LControl::OnFocusLost();
}

bool LDropDownControl::OnPress(const RCPtr<LNotification>& notification)
{
    const auto* press = notification->GetParameterAs<LMouseButtonParam>();
    if (press && press->button == MouseButton::Left)
        mSwallowsPress = mClosedOnFocus;
    return false;
}

void LDropDownControl::OnConditionsChanged(const LConditionsParam& change)
{
    if (change.Gained(Condition::kLeftArmed) && !std::exchange(mSwallowsPress, false))
        ShowDropDown(true);
}

std::int32_t LDropDownControl::GetDropDownLook() const
{
    using namespace DropDownLook;
    if (!IsEnabled(true))
        return kDisabled;
    if (IsDropDownShown())
        return IsPointerInside() ? kOpenHoverFocused : kOpenFocused;
    if (IsPointerInside())
        return HasOrContainsFocus() ? kClosedHoverFocused : kClosedHover;
    return HasOrContainsFocus() ? kClosedFocused : kClosed;
}

} // namespace Kio
