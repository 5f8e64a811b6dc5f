#include "kioframework/controls/TabControl.h"

namespace Kio {

namespace {

constexpr const wchar_t* kButtonHolderName = L"buttonHolder";
constexpr const wchar_t* kPageHolderName = L"pageHolder";

} // namespace

Result LTabControl::Initialize()
{
    if (Failed(LPanel::Initialize()))
        return E_FAIL;

    mButtonHolder = FindChild<LPanel>(kButtonHolderName);
    mPageHolder = FindChild<LPanel>(kPageHolderName);
    const Result result = SelectTabAt(0);
    if (Failed(result))
        return result;

    for (std::int32_t index = 0; index < GetTabCount(); ++index) {
        if (LButton* button = GetButtonAt(index))
            mHandlers.AddHandler(&LTabControl::OnButtonClick, button, NID_LEFT_CLICK);
    }
    return result;
}

// A new skin shows every page again.
Result LTabControl::ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    const Result result = LPanel::ApplySkin(descriptor);
    if (IsCreated())
        SelectTab(GetSelectedTabName());
    return result;
}

// ---- Tabs ----

std::int32_t LTabControl::GetTabCount() const
{
    return mButtonHolder ? mButtonHolder->GetChildren().GetCount() : 0;
}

std::int32_t LTabControl::IndexOfTab(const String& name) const
{
    return mButtonHolder ? mButtonHolder->IndexOfChild(mButtonHolder->FindChild(name)) : kNotFound;
}

LControl* LTabControl::GetPageAt(std::int32_t index) const
{
    const bool exists = HasTabAt(index) && mPageHolder && index < mPageHolder->GetChildren().GetCount();
    return exists ? mPageHolder->GetChildren().GetAt(index) : nullptr;
}

LButton* LTabControl::GetButtonAt(std::int32_t index) const
{
    return GetButtonIn(ChildOrder::Insertion, index);
}

LButton* LTabControl::GetButtonIn(ChildOrder order, std::int32_t index) const
{
    return HasTabAt(index) ? dynamic_cast<LButton*>(mButtonHolder->GetChildren().GetAt(index, order)) : nullptr;
}

// ---- Selection ----

Result LTabControl::SelectTab(const String& name)
{
    if (!mButtonHolder || !mPageHolder)
        return E_FAIL;

    const auto self = KeepAlive();
    const std::int32_t selected = IndexOfTab(name);
    for (std::int32_t index = GetTabCount() - 1; index >= 0; --index) {
        if (LControl* page = GetPageAt(index); page && index != selected)
            page->SetVisible(false);
    }
    mSelectedTabName = name;
    OnTabSelected(selected);
    if (LControl* page = GetPageAt(selected))
        page->SetVisible(true);
    Distribute(NID_TAB_SELECTED, GetSelectedPage());
    return S_OK;
}

Result LTabControl::SelectTabAt(std::int32_t index)
{
    const RCPtr<LButton> button = GetButtonIn(ChildOrder::Tab, index);
    return button ? SelectTab(button->GetName()) : E_FAIL;
}

void LTabControl::OnButtonClick(const RCPtr<LNotificationDistributor>& sender,
                                const RCPtr<LNotification>& /*notification*/)
{
    SelectTab(dynamic_cast<const LControl&>(*sender).GetName());
}

} // namespace Kio
