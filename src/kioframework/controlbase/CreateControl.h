#pragma once

#include "kioframework/controlbase/Control.h"

#include <concepts>

namespace Kio {

/// The create function of any control class with a (parent, name) constructor:
///
///     factory.RegisterControlCreateFunction(L"Framework.Button", &CreateControlOf<LButton>);
template <std::derived_from<LControl> T>
RCPtr<LControl> CreateControlOf(LControl* parent, const ConstRCPtr<LControlDescriptor>& descriptor)
{
    const RCPtr<LControl> control = MakeRC<T>(parent, descriptor->name);
    control->CompleteCreation(descriptor);
    return control;
}

} // namespace Kio
