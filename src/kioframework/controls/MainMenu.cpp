/*
 * Runs a menu bar whose entries are combo menus: first those the skin defines, then the added
 * ones, each cloned from a template descriptor and placed behind its predecessor by name. The two
 * groups differ only in their order among the children, with mSkinMenuCount as the border, so
 * AdoptSkinMenus must run before any menu is appended. A menu's label is also its control name and
 * must be unique. Menus are appended only at the end; an insertion or a new skin therefore takes
 * the added menus off as labels and items and appends them again.
 */
#include "kioframework/controls/MainMenu.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controls/ComboMenu.h"
#include "kioframework/controls/PopupMenu.h"

#include <algorithm>

namespace Kio {

namespace {

constexpr const wchar_t* kTemplateMenuName = L"templateMenu";
constexpr std::wstring_view kLabelKeyPrefix = L"MENU_LABEL.";

// Puts each label at the number in its key, whatever the order of the table. Keys ending in 0 and
// 2 alone give three labels, the middle one empty.
std::vector<String> ReadLabels(const LStringTable& table)
{
    LStringTable::Entries entries;
    table.GetEntries(entries);

    std::vector<String> labels;
    for (const auto& [key, text] : entries) {
        if (!key.StartsWith(kLabelKeyPrefix))
            continue;
        // No table describes more menus than it has entries.
        const int number = key.Mid(std::ssize(kLabelKeyPrefix)).ToInt();
        if (number < 0 || number >= static_cast<int>(entries.GetCount()))
            continue;
        // Only ever grows, so a low number after a high one does not cut labels off.
        labels.resize(std::max<std::size_t>(labels.size(), number + 1));
        labels[number] = text;
    }
    return labels;
}

LComboMenu* MenuAt(const std::vector<LComboMenu*>& menus, std::int32_t index)
{
    return index >= 0 && index < std::ssize(menus) ? menus[index] : nullptr;
}

bool IsAncestorOf(const LControl* ancestor, const LControl& control)
{
    // Starts at the parent, so a control is not its own ancestor, and a null ancestor is never
    // found.
    const LControl* parent = control.GetParent();
    return parent && (parent == ancestor || IsAncestorOf(ancestor, *parent));
}

} // namespace

// ---- Creation and skin ----

Result LMainMenu::Initialize()
{
    const Result result = LControl::Initialize();
    AdoptSkinMenus();
    AddStringTableMenus();
    return result;
}

Result LMainMenu::ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    if (!IsCreated() || !descriptor)
        return LControl::ApplySkin(descriptor);

    // Taken before the base class replaces the children, and added again only after AdoptSkinMenus
    // has counted, or they would pass for menus of the skin.
    const std::vector<MenuContent> added = TakeMenusFrom(0);
    const Result result = LControl::ApplySkin(descriptor);
    AdoptSkinMenus();
    for (const MenuContent& content : added)
        AppendMenu(content);
    return result;
}

/// A skin that has no menu to copy leaves the template of the skin before it.
void LMainMenu::AdoptSkinMenus()
{
    SetNotFocusable(true);
    if (const RCPtr<LControl> templateMenu = FindChild(kTemplateMenuName))
        templateMenu->Close();

    const std::vector<LComboMenu*> menus = GetMenus();
    mSkinMenuCount = static_cast<std::int32_t>(menus.size());
    for (LComboMenu* menu : menus)
        ConnectMenu(*menu);

    const auto& subControls = GetDescriptor()->subControls;
    // A descriptor named as the template is preferred; otherwise the last menu of the skin serves
    // as the model.
    if (const auto found = std::ranges::find(subControls, String(kTemplateMenuName), &LControlDescriptor::name);
        found != subControls.end())
        mTemplate = *found;
    else if (!menus.empty())
        mTemplate = menus.back()->GetDescriptor();
}

void LMainMenu::AddStringTableMenus()
{
    const RCPtr<LStringTable> table = GetStringTable();
    if (!table)
        return;

    const std::vector<String> labels = ReadLabels(*table);
    const std::vector<RCPtr<LMenuDescriptor>> menus = BuildStringTableMenu(*this);
    // Labels and menus are matched by position, so a gap in the numbers adds none at all: labels 0
    // and 2 make three entries for two menus.
    if (labels.size() != menus.size())
        return;
    for (std::size_t index = 0; index < menus.size(); ++index)
        AppendMenu({labels[index], menus[index]});
}

// Runs more than once for the same menu, at its creation and again from
// RegisterNotificationHandlers. Without a root window the popup gets no notification target, which
// a later run can supply.
void LMainMenu::ConnectMenu(LComboMenu& menu)
{
    menu.SetFocusBoundary(true);
    LPopupMenu* popup = menu.GetPopupMenu();
    if (!popup)
        return;
    popup->SetItemUpdater(GetMenuItemUpdater());
    if (const LRootWindow* window = GetRootWindow())
        popup->SetNotificationTarget(window->GetNotificationReceiver());
}

void LMainMenu::RegisterNotificationHandlers()
{
    for (LComboMenu* menu : GetMenus())
        ConnectMenu(*menu);
    LControl::RegisterNotificationHandlers();
}

// ---- Finding menus ----

std::vector<LComboMenu*> LMainMenu::GetMenus() const
{
    std::vector<LComboMenu*> menus;
    for (const RCPtr<LControl>& child : GetChildren()) {
        if (auto* menu = dynamic_cast<LComboMenu*>(child.Get()))
            menus.push_back(menu);
    }
    return menus;
}

std::vector<LComboMenu*> LMainMenu::GetAddedMenus() const
{
    std::vector<LComboMenu*> menus = GetMenus();
    // With 2 menus from the skin and 5 in all, the last 3 remain. The smaller number is taken so
    // that the range never passes the end.
    menus.erase(menus.begin(), menus.begin() + std::min<std::ptrdiff_t>(mSkinMenuCount, std::ssize(menus)));
    return menus;
}

std::int32_t LMainMenu::GetMenuCount() const
{
    return static_cast<std::int32_t>(GetMenus().size());
}

LComboMenu* LMainMenu::GetMenuAt(std::int32_t index) const
{
    // Counts all menus, those of the skin included, while the positions in GetMenuLabel, FindMenu
    // and InsertMenuAt start at the first added one.
    return MenuAt(GetMenus(), index);
}

LPopupMenu* LMainMenu::GetPopupMenu(const LComboMenu* menu)
{
    return menu ? menu->GetPopupMenu() : nullptr;
}

RCPtr<LMenuDescriptor> LMainMenu::GetMenuDescriptor(const LComboMenu* menu)
{
    const LPopupMenu* popup = GetPopupMenu(menu);
    return popup ? popup->GetMenu() : nullptr;
}

String LMainMenu::GetMenuLabel(std::int32_t position) const
{
    const LComboMenu* menu = MenuAt(GetAddedMenus(), position);
    return menu ? menu->GetName() : String();
}

std::int32_t LMainMenu::FindMenu(const String& label) const
{
    const std::vector<LComboMenu*> menus = GetAddedMenus();
    const auto found = std::ranges::find(menus, label, &LControl::GetName);
    return found == menus.end() ? kNotFound : static_cast<std::int32_t>(found - menus.begin());
}

// ---- Adding menus ----

Result LMainMenu::CheckCanAdd(const String& label) const
{
    // Any child of that name is in the way, not just a menu, since layouts refer to their
    // predecessor by name.
    if (FindChild(label))
        return E_INVALIDARG;
    return mTemplate ? S_OK : E_FAIL;
}

/// The first copy of "templateMenu" lies where the skin puts that; any other menu follows the one before it.
RCPtr<LLayoutDescriptor> LMainMenu::GetLayoutOfNextMenu() const
{
    const RCPtr<LLayoutDescriptor> layout = mTemplate->layout->Clone();
    // A template taken from a menu of the skin has its place occupied by that menu, so even the
    // first copy must follow the existing ones.
    const std::vector<LComboMenu*> before = mTemplate->name == kTemplateMenuName ? GetAddedMenus() : GetMenus();
    if (!before.empty()) {
        PositionSpec& position = layout->x.position;
        position.reference = PositionReference::Named;
        position.name = before.back()->GetName();
        position.relative = 1;
        // The template's own offset and anchor would shift the copy away from its predecessor, so
        // both are cleared.
        position.absolute = 0;
        position.anchor = 0;
    }
    return layout;
}

Result LMainMenu::AddMenu(const String& label)
{
    return AppendMenu({label, nullptr});
}

Result LMainMenu::AppendMenu(const MenuContent& content)
{
    if (const Result result = CheckCanAdd(content.label); Failed(result))
        return result;

    const auto descriptor = LControlDescriptor::CloneWithLayout(*mTemplate, content.label, GetLayoutOfNextMenu());
    const RCPtr<LControl> control = LFrameworkApp::Get().GetControlFactory().CreateControl(descriptor, this);
    auto* menu = dynamic_cast<LComboMenu*>(control.Get());
    // The factory may return nothing or a control of another type; the latter is closed, so that
    // no stray child remains.
    if (!menu) {
        if (control)
            control->Close();
        return E_FAIL;
    }

    menu->SetText(content.label);
    ConnectMenu(*menu);
    // Without items the popup keeps what the template gave it.
    if (LPopupMenu* popup = menu->GetPopupMenu(); popup && content.items)
        popup->SetMenu(content.items);
    return S_OK;
}

Result LMainMenu::InsertMenu(const String& before, const String& label, const RCPtr<LMenuDescriptor>& items)
{
    const auto end = static_cast<std::int32_t>(GetAddedMenus().size());
    // An empty name stands for the end, behind the last added menu.
    return InsertMenuAt(before.IsEmpty() ? end : FindMenu(before), label, items);
}

Result LMainMenu::InsertMenuAt(std::int32_t position, const String& label, const RCPtr<LMenuDescriptor>& items)
{
    // The position may equal the number of added menus, which appends.
    if (position < 0 || position > std::ssize(GetAddedMenus()))
        return E_INVALIDARG;
    // Checked before any menu is taken off, so that a label in use leaves the bar untouched.
    if (const Result result = CheckCanAdd(label); Failed(result))
        return result;

    // Inserting X at 1 into A, B, C takes off B and C, then appends X, B and C. Those two are new
    // controls afterwards, so pointers to the old ones must not be kept.
    const std::vector<MenuContent> following = TakeMenusFrom(position);
    const Result result = AppendMenu({label, items});
    for (const MenuContent& content : following)
        AppendMenu(content);
    return result;
}

std::vector<LMainMenu::MenuContent> LMainMenu::TakeMenusFrom(std::int32_t position)
{
    std::vector<MenuContent> contents;
    const std::vector<LComboMenu*> menus = GetAddedMenus();
    // The reference held by the loop variable keeps each menu alive while it closes. The position
    // must not exceed the number of added menus. Closing does not shift the rest, as the list was
    // copied beforehand.
    for (const RCPtr<LComboMenu> menu : std::span(menus).subspan(position)) {
        contents.push_back({menu->GetName(), GetMenuDescriptor(menu.Get())});
        menu->Close();
    }
    return contents;
}

// ---- Commands ----

void LMainMenu::OnConditionsChanged(const LConditionsParam& change)
{
    const LRootWindow* window = GetRootWindow();
    // Remembers the former focus only when focus enters the bar, so moving between its menus does
    // not overwrite it.
    if (!window || !change.Gained(Condition::kContainsFocus))
        return;

    // To hold an ancestor would keep the whole tree alive for good.
    const RCPtr<LControl>& previous = window->GetSavedFocusControl();
    mPreviousFocus = IsAncestorOf(previous.Get(), *this) ? nullptr : previous;
}

RCPtr<LControl> LMainMenu::GetEditTarget()
{
    // Edit commands thus go to the control that had the focus before the menu, as long as it can
    // still perform them.
    return mPreviousFocus && mPreviousFocus->CanPerformEdit() ? mPreviousFocus : LControl::GetEditTarget();
}

Result LMainMenu::QueryCommandState(const LMenuDescriptor& menu, std::int32_t index, NotificationId id,
                                    LMenuItemState& state)
{
    // No updater means no answer, S_FALSE; an updater whose control is gone is a failure.
    if (!mItemUpdater)
        return S_FALSE;
    const RCPtr<LControl> control = mItemUpdater->GetControl();
    return control ? control->QueryCommandState(menu, index, id, state) : E_FAIL;
}

} // namespace Kio
