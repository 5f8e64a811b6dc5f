#pragma once

#include "kioframework/controlbase/Popups.h"
#include "kioframework/controlbase/StringTable.h"
#include "kioframework/objectbase/TaggableObject.h"

#include <vector>

namespace Kio {

class LControl;
class LMenuItemDescriptor;

/// What the owner of a menu may change about an item before it shows.
struct LMenuItemState {
    bool isEnabled = false;
    bool isChecked = false;
    String label{};

    bool operator==(const LMenuItemState&) const = default;
};

/// One level of a menu: its items in the order shown, each of which may have items of its own. Plain data.
///
/// A level owns its items; the link upwards is a plain pointer, and becomes null when the level goes.
class LMenuDescriptor : public virtual LTaggableObject, public IMenuDescriptor {
public:
    using Items = std::vector<RCPtr<LMenuItemDescriptor>>;

    LMenuDescriptor();
    LMenuDescriptor(const LMenuDescriptor&) = delete;
    LMenuDescriptor& operator=(const LMenuDescriptor&) = delete;
    ~LMenuDescriptor() override;

    /// Builds a menu from string-table entries, which come in key order:
    ///
    ///     00.NID_OPEN          Open|Opens a file.      an item, with its label and its status text
    ///     01.-                                         a separator
    ///     02.RECENT.           Recent                  an item that opens the submenu RECENT
    ///     RECENT.0.NID_FIRST   First                   an item of that submenu
    ///
    /// The positions of a level must run 0, 1, 2, ... as text, so write them with a fixed number of digits. Entries
    /// that fit nowhere are dropped, and so is an item whose submenu is empty or is one that the item lies in.
    /// Nothing is trimmed. Never null.
    static RCPtr<LMenuDescriptor> Create(const LStringTable::Entries& entries);
    static RCPtr<LMenuDescriptor> CreateEmpty() { return MakeRC<LMenuDescriptor>(); }

    /// A deep copy, without a parent.
    virtual RCPtr<LMenuDescriptor> Clone() const;

    LMenuDescriptor* GetParent() const { return mParent; }
    const Items& GetItems() const { return mItems; }
    std::int32_t GetItemCount() const { return static_cast<std::int32_t>(mItems.size()); }
    bool HasItems() const { return !mItems.empty(); }

    /// Null when there is no such item.
    LMenuItemDescriptor* GetItem(std::int32_t index) const;

    /// E_INVALIDARG, with `state` cleared, when there is no such item.
    Result GetItemInfo(std::int32_t index, LMenuItemState& state) const;

    std::vector<NotificationId> GetCommands() const override;

    /// Each of these returns `index`, which may be the count. E_INVALIDARG for any other, and for an item that is
    /// null, is in a menu already or has this level in it.
    Result InsertChild(std::int32_t index, const RCPtr<LMenuItemDescriptor>& item);
    Result InsertItem(std::int32_t index, const String& label, NotificationId command, bool enabled = true,
                      bool checked = false);
    Result InsertSeparator(std::int32_t index);

protected:
    void CloneItemsInto(LMenuDescriptor& copy) const;

private:
    bool LiesIn(const LMenuDescriptor& level) const;

    Items mItems;
    LMenuDescriptor* mParent = nullptr;
};

/// An item of a menu. With items of its own it opens a submenu, and its command is not used.
class LMenuItemDescriptor final : public LMenuDescriptor {
public:
    LMenuItemDescriptor(String label, NotificationId itemCommand, bool enabled, bool checked, bool separator);

    static RCPtr<LMenuItemDescriptor> Make(const String& label, NotificationId command, bool enabled = true,
                                           bool checked = false);
    static RCPtr<LMenuItemDescriptor> MakeSeparator();

    RCPtr<LMenuDescriptor> Clone() const override;
    RCPtr<LMenuItemDescriptor> CloneItem() const;

    /// The label.
    String ToString() const override { return state.label; }

    LMenuItemState state;
    NotificationId command; ///< What choosing the item sends, with an LMenuActivationParam.
    String hotKeyText;      ///< While this is empty, a popup menu fills in the hot key of the command.
    String statusText;      ///< For the status bar, while the pointer is over the item.
    bool isSeparator;
};

/// The menus in the string table of a control; see LControl::GetStringTableMenus.
std::vector<RCPtr<LMenuDescriptor>> BuildStringTableMenu(const LControl& control);

} // namespace Kio
