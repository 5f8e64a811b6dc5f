#include "kioframework/controls/StatusBar.h"

#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/TableText.h"
#include "kioframework/utilities/storage/Holder.h"

namespace Kio {

namespace {

constexpr const wchar_t* kLabelName = L"label1";

} // namespace

Result LStatusBar::Initialize()
{
    const Result result = LControl::Initialize();
    mHandlers.AddHandler(&LStatusBar::OnSetStatusText, this, NID_SET_STATUS_TEXT, RegistrationFlags::PostedOnly);
    SetDistributor(this);
    RequestIdle();

    mLabel = FindChild<LLabel>(kLabelName);
    if (mLabel)
        mDefaultText = GetTableText(*mLabel, TextKey::kLabel);
    return result;
}

Result LStatusBar::ApplyAttributes()
{
    const Result result = LControl::ApplyAttributes();
    SetNotFocusable(true);
    return result;
}

Result LStatusBar::Detach()
{
    Shutdown();
    return LControl::Detach();
}

Result LStatusBar::SetStatusText(const String& text)
{
    // What was posted earlier must not come later.
    ProcessPending(false);
    ShowText(text);
    if (LRootWindow* window = GetRootWindow())
        window->RedrawAll();
    return S_OK;
}

Result LStatusBar::PostStatusText(const String& text)
{
    return Post(NID_SET_STATUS_TEXT, MakeStringable(text));
}

void LStatusBar::OnSetStatusText(const RCPtr<LNotification>& notification)
{
    ShowText(Kio::ToString(notification->GetParameter()));
}

void LStatusBar::ShowText(const String& text)
{
    if (mLabel)
        mLabel->SetText(text);
}

} // namespace Kio
