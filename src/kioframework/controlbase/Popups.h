#pragma once

#include "kioframework/notification/NotificationId.h"
#include "kioframework/objectbase/RCPtr.h"

#include <vector>

// What a control needs of its tooltip and its context menu, both of which are stock controls and so lie above it.

namespace Kio {

/// The control that the skin's top-level descriptor "toolTip" makes.
class IToolTip : public virtual LRefCountedObject {
public:
    static constexpr const wchar_t* kControlName = L"toolTip";

    /// Shows the tooltip near the pointer, after its delay.
    virtual Result Start() = 0;

    /// Hides the tooltip and has its parent remove it.
    virtual Result Hide() = 0;
};

/// A menu with its submenus.
class IMenuDescriptor : public virtual LRefCountedObject {
public:
    /// The notification ids of all items that have no items of their own, at any depth.
    virtual std::vector<NotificationId> GetCommands() const = 0;
};

/// The control that the skin's top-level descriptor "contextMenu" makes.
class IPopupMenu : public virtual LRefCountedObject {
public:
    static constexpr const wchar_t* kContextMenuName = L"contextMenu";

    virtual Result SetMenu(const RCPtr<IMenuDescriptor>& menu) = 0;
    virtual Result ShowAtPointer() = 0;
};

} // namespace Kio
