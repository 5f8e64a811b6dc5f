#pragma once

#include "kioframework/controls/CheckedListBox.h"
#include "kioframework/controls/MenuDescriptor.h"
#include "kioframework/controls/MenuListBoxItem.h"

namespace Kio {

/// The payload of a chosen item's command.
struct LMenuActivationParam : LRefCountedObject, Pooled<LMenuActivationParam, kPayloadPoolStep> {
    static RCPtr<LMenuActivationParam> Create(RCPtr<LMenuDescriptor> menu, std::int32_t index);

    RCPtr<LMenuDescriptor> menu; ///< The level that the item is in.
    std::int32_t index = kNoItem;
};

/// Shows one level of a menu, as a floating list of LMenuListBoxItems. It starts hidden, and with the menu that its own
/// string table describes, if any.
///
/// An item with items of its own opens them in a *submenu*: a copy of this control that is its child "submenu" for as
/// long as it is open. A menu with its open submenus is a *chain*, which begins at the *root menu*.
///
/// Choosing an item hides the chain, sends NID_ITEM_ACTIVATED and hands the item's command to the notification
/// target. With *auto dismiss*, as at first, the root menu then removes itself from its parent, and so it does on
/// Escape and when it loses the focus.
class LPopupMenu : public LCheckedListBox, public IPopupMenu {
public:
    static constexpr const wchar_t* kSubmenuName = L"submenu";

    /// How long the pointer must rest on a row before a submenu opens or closes.
    static constexpr std::uint32_t kHoverDelayMs = 250;

    using LCheckedListBox::LCheckedListBox;

    // ---- Items ----

    /// Shows a copy of the menu. E_INVALIDARG unless it is an LMenuDescriptor.
    Result SetMenu(const RCPtr<IMenuDescriptor>& menu) override;

    /// May be null.
    const RCPtr<LMenuDescriptor>& GetMenu() const { return mMenu; }

    /// A separator stays enabled, and only an item with a command can be checked. S_FALSE for the present state.
    Result ApplyItemState(std::int32_t index, const LMenuItemState& state);

    /// Names the control that is asked for the items' states whenever the menu shows, in place of the target.
    void SetItemUpdater(RCPtr<LMenuItemUpdater> updater) { mItemUpdater = std::move(updater); }

    // ---- Commands ----

    /// Can be set once only, else E_FAIL. The menu keeps the target alive, so it must not be one of its ancestors.
    Result SetNotificationTarget(const RCPtr<LNotificationReceiver>& target);

    /// Unless another has been set, the parent of the root menu. May be null.
    RCPtr<LNotificationReceiver> GetNotificationTarget() const;

    // ---- Showing and dismissing ----

    /// As near to the pointer as the window allows; takes the focus.
    Result ShowAtPointer() override;

    void SetAutoDismiss(bool autoDismiss) { mAutoDismisses = autoDismiss; }

    /// Closes the whole chain for good: the root menu leaves its parent.
    Result Dismiss();

    // ---- The chain ----

    /// E_INVALIDARG unless the item has items of its own.
    Result OpenSubmenu(std::int32_t index);
    void CloseSubmenu();

    /// Null for a root menu.
    LPopupMenu* GetParentMenu() const;

    /// Whether the control is another menu of this one's chain.
    bool IsInMenuChain(const LControl* control) const;

    // ---- LControl ----

    Result ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor) override;
    void RegisterNotificationHandlers() override;

    /// The focus is offered to a menu that has it when the user presses on what lies around it, which dismisses it.
    Result TakeFocus(bool forward) override;

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    void OnIdle() override;

    /// A press on a row leaves the focus where it is.
    Result OnChildMouseDown(LControl& /*child*/) override { return S_OK; }
    void OnPointerMove(const LPointWithModifiersParam& move) override;
    InputResult HandleKey(LKeyParam& key) override;

    void OnSelectionChanged() override;
    bool OnItemActivated() override;
    bool IsItemSelectable(std::int32_t index) const override;
    Result SwapItems(std::int32_t /*a*/, std::int32_t /*b*/) override { return E_NOTIMPL; }
    void ConnectRow(LListBoxItem& row) override;
    LCheckedListBoxItem* UpdateItemControl(std::int32_t index) override;
    std::int32_t MeasureItemWidth(std::int32_t index) const override;
    std::int32_t GetContentHeight() const override;

private:
    /// The offsets at which the menu touches the window's top left corner, and its bottom right one.
    struct OffsetRange {
        LPoint first;
        LPoint last;
    };

    // Items and rows
    LMenuItemDescriptor* GetMenuItem(std::int32_t index) const;
    LMenuListBoxItem* GetLastRow() const;
    Result ShowLevel(RCPtr<LMenuDescriptor> level);
    Result RebuildItems();
    void MeasureRow(LMenuListBoxItem& row);
    void UpdateItemStates();
    void RefreshHotKeyTexts();
    bool AssignHotKeyTexts(const LMenuDescriptor& level) const;
    KeyCode FindHotKey(NotificationId command) const;

    // The chain
    LControl* GetOwner() const;
    LPopupMenu& GetRootMenu();
    bool OpensSubmenu(std::int32_t index) const;
    bool IsSubmenuOpenFor(std::int32_t index) const;
    bool IsPointerOverItem(std::int32_t index) const;
    RCPtr<LPopupMenu> CreateSubmenu();
    Result SetMenuFromParentItem(std::int32_t index);
    void EnterSubmenu();
    void SelectOpenSubmenuItem();
    void StartHoverTimer();
    void StopHoverTimer();

    // Placement
    void MoveTo(const LPoint& offset);
    /// Leaves the menu at the offset (0, 0).
    OffsetRange MeasureOffsetsInWindow();
    void PlaceSubmenu(std::int32_t index);

    // Input
    bool OnMenuRowHoverChange(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    LControl* FindDragReceiver(LControl* hit) const;
    void ActivateMenuItem(std::int32_t index);
    void GiveFocusBack();
    void DismissIfAutomatic();

    LNotificationHandler<LPopupMenu> mHandlers{*this};
    RCPtr<LMenuDescriptor> mMenu; ///< In a submenu, the very item of the parent menu.
    RCPtr<LNotificationReceiver> mTarget;
    RCPtr<LMenuItemUpdater> mItemUpdater;

    RCPtr<LPopupMenu> mSubmenu;
    std::optional<std::uint32_t> mHoverStart; ///< Set while a change of submenu waits for its delay.
    std::int32_t mSeparatorHeight = 0;

    bool mAutoDismisses = true;
    bool mIsDismissed = false;
    bool mIsClosingSubmenu = false; ///< The focus that comes back meanwhile must not dismiss the menu.
};

} // namespace Kio
