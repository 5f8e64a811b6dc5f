// LControl: its tooltip and its menus.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ControlFactory.h"

#include <map>

namespace Kio {

namespace {

/// The hot key manager, of the window or else of the application, that has a key for the command.
LGlobalHotKeyManager* FindHotKeyManager(LRootWindow* window, NotificationId command)
{
    if (window && window->GetHotKeyManager().GetHotKeyMap().Contains(command))
        return &window->GetHotKeyManager();
    LGlobalHotKeyManager& global = LFrameworkApp::Get().GetHotKeyManager();
    return global.GetHotKeyMap().Contains(command) ? &global : nullptr;
}

} // namespace

RCPtr<LControl> LControl::CreatePopupChild(const String& name)
{
    // A predecessor would keep the name taken.
    RemoveChild(FindChild(name));
    ClosePendingChildren();

    const LControlFactory& factory = LFrameworkApp::Get().GetControlFactory();
    const RCPtr<LControl> popup = factory.CreateControl(factory.FindDescriptor(name), this);
    return popup && popup->mParent == this ? popup : nullptr;
}

Result LControl::SetToolTip(bool show)
{
    const auto self = KeepAlive();
    if (!show) {
        if (const RCPtr<IToolTip> toolTip = FindChild<IToolTip>(IToolTip::kControlName))
            toolTip->Hide();
        return S_OK;
    }

    const String text = GetToolTip();
    if (const RCPtr<LControl> control = text.IsEmpty() ? nullptr : CreatePopupChild(IToolTip::kControlName)) {
        control->SetText(text);
        if (const RCPtr<IToolTip> toolTip = RCPtrDynamicCast<IToolTip>(control))
            toolTip->Start();
    }
    return S_OK;
}

Result LControl::ShowContextMenu(const RCPtr<IMenuDescriptor>& menu)
{
    const auto self = KeepAlive();
    const RCPtr<LControl> control = CreatePopupChild(IPopupMenu::kContextMenuName);
    if (const RCPtr<IPopupMenu> popup = RCPtrDynamicCast<IPopupMenu>(control)) {
        control->SetVisible(false);
        popup->SetMenu(menu);
        PrepareContextMenu(*popup);
        popup->ShowAtPointer();
    }
    return S_OK;
}

Result LControl::SetContextMenuDescriptor(const RCPtr<IMenuDescriptor>& menu)
{
    if (mContextMenu)
        SubscribeMenuCommands(*mContextMenu, false);
    mContextMenu = menu;
    if (mContextMenu)
        SubscribeMenuCommands(*mContextMenu, true);
    return S_OK;
}

void LControl::SubscribeMenuCommands(const IMenuDescriptor& menu, bool subscribe)
{
    for (const NotificationId command : menu.GetCommands()) {
        if (!subscribe)
            mHandlers.RemoveHandler(nullptr, command);
        else if (FindHotKeyManager(GetRootWindow(), command))
            mHandlers.RegisterHandler(&LControl::ForwardMenuCommand, command);
    }
}

void LControl::ForwardMenuCommand(const RCPtr<LNotification>& notification)
{
    if (LGlobalHotKeyManager* manager = FindHotKeyManager(GetRootWindow(), notification->GetId()))
        SendNotificationTo(manager->GetReceiver(), notification->GetId(), notification->GetParameter());
}

std::vector<LStringTable::Entries> LControl::GetStringTableMenus() const
{
    LStringTable::Entries entries;
    if (const RCPtr<LStringTable> table = GetStringTable())
        table->FindByPrefix(TextKey::kMenuPrefix, entries);

    std::map<String, LStringTable::Entries> menusByName;
    for (const auto& [key, text] : entries) {
        if (const int dot = key.Find(L'.'); dot != kNotFound)
            menusByName[key.Left(dot)].Add({key.Mid(dot + 1), text});
    }

    if (const auto unnumbered = menusByName.find(TextKey::kMenuPrefix); unnumbered != menusByName.end())
        return {unnumbered->second};
    std::vector<LStringTable::Entries> menus;
    for (auto& [name, menu] : menusByName)
        menus.push_back(std::move(menu));
    return menus;
}

const RCPtr<LMenuItemUpdater>& LControl::GetMenuItemUpdater()
{
    if (!mMenuItemUpdater)
        mMenuItemUpdater = MakeRC<LMenuItemUpdater>(*this);
    return mMenuItemUpdater;
}

void LControl::DropMenuItemUpdater()
{
    if (const RCPtr<LMenuItemUpdater> updater = std::exchange(mMenuItemUpdater, nullptr))
        updater->mControl = nullptr;
}

Result LControl::QueryCommandState(const LMenuDescriptor& /*menu*/, std::int32_t /*index*/, NotificationId /*id*/,
                                   LMenuItemState& /*state*/)
{
    return S_FALSE;
}

} // namespace Kio
