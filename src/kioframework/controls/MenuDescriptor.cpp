/*
 * Builds, copies and queries trees of menu levels. Create works in two passes: it sorts the
 * string-table entries into flat lists, one per level, and BuildLevel then turns those lists into
 * linked items, recursing into submenus. An item is itself a level, so the same insertion and
 * cloning code serves at every depth. Items join a level only through InsertChild, which sets the
 * parent link that guards against sharing and cycles.
 */
#include "kioframework/controls/MenuDescriptor.h"

#include "kioframework/controlbase/Control.h"
#include "kioframework/utilities/storage/StringArray.h"

#include <algorithm>
#include <map>

namespace Kio {

namespace {

constexpr std::wstring_view kKeyDelimiter = L".";
constexpr const wchar_t* kSeparatorName = L"-";
constexpr wchar_t kStatusDelimiter = L'|';

/// An entry of a string table, once its level and position are known.
struct ItemEntry {
    String name; ///< Of the command, or of the submenu.
    bool opensSubmenu;
    String text;
};

using Level = std::vector<ItemEntry>;
using Submenus = std::map<String, Level>;

// Files one entry under its level. "02.RECENT." goes to the top level at position 2 and opens
// RECENT because it ends with the delimiter; "RECENT.0.NID_FIRST" goes to the list RECENT at
// position 0. A first part that begins with a digit means the top level, so the name of a submenu
// must not begin with one.
void SortEntryIn(const String& key, const String& text, Level& top, Submenus& submenus)
{
    const StringArray parts = SplitString(key, kKeyDelimiter);
    if (parts.GetCount() < 2 || parts[0].IsEmpty())
        return;

    const bool isOnTop = parts[0][0] >= L'0' && parts[0][0] <= L'9';
    Level& level = isOnTop ? top : submenus[parts[0]];
    const std::uint32_t positionPart = isOnTop ? 0 : 1;
    const std::uint32_t namePart = positionPart + 1;
    // The size of the list is the next free position. After 0 and 1 only a 2 is accepted: a second
    // 1 is dropped, and so is a 3, along with what follows until a 2 comes.
    if (parts[positionPart].ToInt() == std::ssize(level))
        level.push_back({namePart < parts.GetCount() ? parts[namePart] : String(), key.EndsWith(kKeyDelimiter), text});
}

RCPtr<LMenuItemDescriptor> MakeLabelledItem(const String& text, NotificationId command)
{
    // In "Open|Opens a file." the delimiter is at 4, so the label is "Open" and the status text
    // starts at 5.
    const int delimiter = text.Find(kStatusDelimiter);
    if (delimiter == kNotFound)
        return LMenuItemDescriptor::Make(text, command);

    const auto item = LMenuItemDescriptor::Make(text.Left(delimiter), command);
    item->statusText = text.Mid(delimiter + 1);
    return item;
}

void BuildLevel(const Level& level, Submenus& submenus, LMenuDescriptor& target)
{
    for (const auto& [name, opensSubmenu, text] : level) {
        // Asked anew for each entry, because a dropped opener must not leave a gap in the target.
        const std::int32_t end = target.GetItemCount();
        if (!opensSubmenu && name == kSeparatorName) {
            target.InsertSeparator(end);
        } else if (!opensSubmenu) {
            target.InsertChild(end, MakeLabelledItem(text, NotificationId::FromName(name)));
        } else if (Submenus::node_type submenu = submenus.extract(name)) {
            // While a submenu is out of the map, nothing within it can open it again.
            const RCPtr<LMenuItemDescriptor> opener = MakeLabelledItem(text, {});
            BuildLevel(submenu.mapped(), submenus, *opener);
            // Put back so that another item can open the same submenu; each opener gets items of
            // its own.
            submenus.insert(std::move(submenu));
            // An opener without items would pass for an ordinary item that has no command.
            if (opener->HasItems())
                target.InsertChild(end, opener);
        }
    }
}

} // namespace

LMenuDescriptor::LMenuDescriptor() = default;

LMenuDescriptor::~LMenuDescriptor()
{
    // An item that is still referenced elsewhere outlives its level. Clearing the link keeps it
    // from dangling and lets InsertChild accept the item again.
    for (const RCPtr<LMenuItemDescriptor>& item : mItems)
        item->mParent = nullptr;
}

RCPtr<LMenuDescriptor> LMenuDescriptor::Create(const LStringTable::Entries& entries)
{
    Level top;
    Submenus submenus;
    // Every list must be complete before building starts, as the entries of a submenu can come
    // after the item that opens it.
    for (const auto& [key, text] : entries)
        SortEntryIn(key, text, top, submenus);

    const auto menu = MakeRC<LMenuDescriptor>();
    BuildLevel(top, submenus, *menu);
    return menu;
}

RCPtr<LMenuDescriptor> LMenuDescriptor::Clone() const
{
    const auto copy = MakeRC<LMenuDescriptor>();
    CloneItemsInto(*copy);
    return copy;
}

void LMenuDescriptor::CloneItemsInto(LMenuDescriptor& copy) const
{
    // CloneItem copies what lies below each item in turn, and InsertChild links the copy to its
    // new level.
    for (const RCPtr<LMenuItemDescriptor>& item : mItems)
        copy.InsertChild(copy.GetItemCount(), item->CloneItem());
}

LMenuItemDescriptor* LMenuDescriptor::GetItem(std::int32_t index) const
{
    return index >= 0 && index < GetItemCount() ? mItems[index].Get() : nullptr;
}

Result LMenuDescriptor::GetItemInfo(std::int32_t index, LMenuItemState& state) const
{
    const LMenuItemDescriptor* item = GetItem(index);
    state = item ? item->state : LMenuItemState{};
    return item ? S_OK : E_INVALIDARG;
}

std::vector<NotificationId> LMenuDescriptor::GetCommands() const
{
    std::vector<NotificationId> commands;
    for (const RCPtr<LMenuItemDescriptor>& item : mItems) {
        // Depth first, in the order shown. The command of an item that opens a submenu is left
        // out, even if it is set.
        if (item->HasItems())
            std::ranges::copy(item->GetCommands(), std::back_inserter(commands));
        else if (item->command)
            commands.push_back(item->command);
    }
    return commands;
}

// Walks up the parent links; a level counts as lying in itself.
bool LMenuDescriptor::LiesIn(const LMenuDescriptor& level) const
{
    return this == &level || (mParent && mParent->LiesIn(level));
}

Result LMenuDescriptor::InsertChild(std::int32_t index, const RCPtr<LMenuItemDescriptor>& item)
{
    // The last test prevents a cycle: an item put somewhere below itself would own itself, and
    // recursive walks such as cloning would not end.
    if (index < 0 || index > GetItemCount() || !item || item->mParent || LiesIn(*item))
        return E_INVALIDARG;
    // The link is set after the insertion, so that an item is not marked as taken if the vector
    // fails to grow.
    mItems.insert(mItems.begin() + index, item);
    item->mParent = this;
    return index;
}

Result LMenuDescriptor::InsertItem(std::int32_t index, const String& label, NotificationId command, bool enabled,
                                   bool checked)
{
    return InsertChild(index, LMenuItemDescriptor::Make(label, command, enabled, checked));
}

Result LMenuDescriptor::InsertSeparator(std::int32_t index)
{
    return InsertChild(index, LMenuItemDescriptor::MakeSeparator());
}

LMenuItemDescriptor::LMenuItemDescriptor(String label, NotificationId itemCommand, bool enabled, bool checked,
                                         bool separator)
    : state{enabled, checked, std::move(label)}, command(itemCommand), isSeparator(separator)
{
}

RCPtr<LMenuItemDescriptor> LMenuItemDescriptor::Make(const String& label, NotificationId command, bool enabled,
                                                     bool checked)
{
    return MakeRC<LMenuItemDescriptor>(label, command, enabled, checked, false);
}

RCPtr<LMenuItemDescriptor> LMenuItemDescriptor::MakeSeparator()
{
    const RCPtr<LMenuItemDescriptor> item = Make({}, {});
    item->isSeparator = true;
    return item;
}

// Without this override, cloning an item through its base class would give a bare level and lose
// the label, command and flags.
RCPtr<LMenuDescriptor> LMenuItemDescriptor::Clone() const
{
    return CloneItem();
}

RCPtr<LMenuItemDescriptor> LMenuItemDescriptor::CloneItem() const
{
    // A field added to the class has to be copied here as well; the constructor does not take the
    // two texts.
    const auto copy = MakeRC<LMenuItemDescriptor>(state.label, command, state.isEnabled, state.isChecked, isSeparator);
    copy->hotKeyText = hotKeyText;
    copy->statusText = statusText;
    CloneItemsInto(*copy);
    return copy;
}

std::vector<RCPtr<LMenuDescriptor>> BuildStringTableMenu(const LControl& control)
{
    std::vector<RCPtr<LMenuDescriptor>> menus;
    for (const LStringTable::Entries& entries : control.GetStringTableMenus())
        menus.push_back(LMenuDescriptor::Create(entries));
    return menus;
}

} // namespace Kio
