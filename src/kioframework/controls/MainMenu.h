#pragma once

#include "kioframework/controlbase/Control.h"
#include "kioframework/controls/MenuDescriptor.h"

namespace Kio {

class LComboMenu;
class LPopupMenu;

/// The menu bar of a window: a row of LComboMenu children, each named as its label.
///
/// The menus that the skin declares come first. The others are *added* menus, copies of the skin's child
/// "templateMenu", and at first those of the string table: "MENU_LABEL.<n>" is the label of a menu and
/// "CONTEXT_MENU<n>.<item>" one of its items (see LMenuDescriptor::Create).
///
/// A chosen item's command is posted to the root window, which distributes it in its next idle step. By then the
/// focus is back where it was before the bar took it.
class LMainMenu : public LControl {
public:
    using LControl::LControl;

    /// Names the control whose `QueryCommandState` decides the state of the items.
    void SetItemUpdater(RCPtr<LMenuItemUpdater> updater) { mItemUpdater = std::move(updater); }

    /// The control that had the focus when the bar last took it. May be null.
    const RCPtr<LControl>& GetPreviousFocus() const { return mPreviousFocus; }

    // ---- All menus ----

    std::int32_t GetMenuCount() const;

    /// Null when there is no such menu.
    LComboMenu* GetMenuAt(std::int32_t index) const;

    /// Null for null, and for a menu without a popup.
    static LPopupMenu* GetPopupMenu(const LComboMenu* menu);
    static RCPtr<LMenuDescriptor> GetMenuDescriptor(const LComboMenu* menu);

    // ---- Added menus: a position counts these only ----

    /// Empty when there is no such menu.
    String GetMenuLabel(std::int32_t position) const;

    /// The position, or kNotFound.
    std::int32_t FindMenu(const String& label) const;

    /// Appends an empty menu. E_INVALIDARG when the label is taken, E_FAIL when the skin has no menu to copy.
    Result AddMenu(const String& label);

    /// These fail as `AddMenu` does, or with E_INVALIDARG when there is no such place, and then change nothing. An
    /// empty `before` stands for the end. The menus after the new one are made anew.
    Result InsertMenu(const String& before, const String& label, const RCPtr<LMenuDescriptor>& items);
    Result InsertMenuAt(std::int32_t position, const String& label, const RCPtr<LMenuDescriptor>& items);

    // ---- LControl ----

    /// Keeps the menus and their items.
    Result ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor) override;
    void RegisterNotificationHandlers() override;

    /// The previous focus, if it performs edits.
    RCPtr<LControl> GetEditTarget() override;

    /// Passes the question to the item updater's control. S_FALSE without an updater, E_FAIL when its control is gone.
    Result QueryCommandState(const LMenuDescriptor& menu, std::int32_t index, NotificationId id,
                             LMenuItemState& state) override;

protected:
    Result Initialize() override;
    void OnConditionsChanged(const LConditionsParam& change) override;

private:
    struct MenuContent {
        String label;
        RCPtr<LMenuDescriptor> items;
    };

    std::vector<LComboMenu*> GetMenus() const;
    std::vector<LComboMenu*> GetAddedMenus() const;

    void AdoptSkinMenus();
    void AddStringTableMenus();
    void ConnectMenu(LComboMenu& menu);
    Result CheckCanAdd(const String& label) const;
    RCPtr<LLayoutDescriptor> GetLayoutOfNextMenu() const;
    Result AppendMenu(const MenuContent& content);

    /// Closes the added menus from that position on, and gives what they held.
    std::vector<MenuContent> TakeMenusFrom(std::int32_t position);

    RCPtr<LControl> mPreviousFocus;
    ConstRCPtr<LControlDescriptor> mTemplate;
    RCPtr<LMenuItemUpdater> mItemUpdater;
    std::int32_t mSkinMenuCount = 0;
};

} // namespace Kio
