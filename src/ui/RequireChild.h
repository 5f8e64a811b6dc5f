#pragma once

#include "kioframework/controlbase/Control.h"
#include "kioframework/objectbase/Exception.h"

/// The direct child of that name, which a view cannot do without. Throws a runtime error that names the child when
/// the skin lacks it or makes it something other than a T.
template <class T = Kio::LControl>
T& RequireChild(const Kio::LControl& parent, const Kio::String& name,
                Kio::SourceLocation where = Kio::SourceLocation::current())
{
    T* child = parent.FindChild<T>(name);
    if (!child)
        Kio::ThrowNullPointer("Cannot find child " + name.ToUtf8(), where);
    return *child;
}
