#pragma once

#include "kioframework/controls/Button.h"
#include "kioframework/controls/Panel.h"

namespace Kio {

/// From a tab control, for every selection. The payload is the page that now shows, if there is one.
inline constexpr NotificationId NID_TAB_SELECTED{L"NID_TAB_SELECTED"};

/// A row of buttons, in the panel "buttonHolder", and a stack of pages, in the panel "pageHolder", of which one shows.
///
/// A tab is a button and bears its name. It owns the page with the same index, if there is one; indexes count in the
/// order of the skin. Showing which tab is selected is left to the buttons, which may be radio buttons for that.
/// Whatever is looked up and does not exist is null, or kNotFound.
class LTabControl : public LPanel {
public:
    using LPanel::LPanel;

    virtual std::int32_t GetTabCount() const;
    virtual std::int32_t IndexOfTab(const String& name) const;

    virtual std::int32_t GetSelectedIndex() const { return IndexOfTab(mSelectedTabName); }
    virtual LControl* GetSelectedPage() const { return GetPageAt(GetSelectedIndex()); }
    virtual String GetSelectedTabName() const { return mSelectedTabName; }

    virtual LControl* GetPage(const String& name) const { return GetPageAt(IndexOfTab(name)); }
    virtual LControl* GetPageAt(std::int32_t index) const;
    virtual LButton* GetButton(const String& name) const { return GetButtonAt(IndexOfTab(name)); }
    virtual LButton* GetButtonAt(std::int32_t index) const;

    /// The name of no tab is kept all the same, and hides all pages. E_FAIL when a holder is missing.
    virtual Result SelectTab(const String& name);

    /// This index alone counts in *tab order*. E_FAIL when it names no button.
    virtual Result SelectTabAt(std::int32_t index);

    Result ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor) override;

protected:
    /// The other pages are hidden, and the tab's own is about to show.
    virtual void OnTabSelected(std::int32_t /*index*/) {}

    Result Initialize() override;

private:
    bool HasTabAt(std::int32_t index) const { return index >= 0 && index < GetTabCount(); }
    LButton* GetButtonIn(ChildOrder order, std::int32_t index) const;
    void OnButtonClick(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);

    LNotificationHandler<LTabControl> mHandlers{*this};
    RCPtr<LPanel> mButtonHolder;
    RCPtr<LPanel> mPageHolder;
    String mSelectedTabName;
};

} // namespace Kio
