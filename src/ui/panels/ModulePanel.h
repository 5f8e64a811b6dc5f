#pragma once

#include "devicecontrol/ModuleInterfaces.h"
#include "kioframework/controls/Panel.h"

#include <initializer_list>

/// What a parameter holds when the editor starts, by the name of its widget. Those without one start at 0.
struct FactoryValue {
    const wchar_t* widget;
    int value;
};

/// Writes the values like edits, in order. Throws when the panel lacks one of the widgets.
void WriteFactoryValues(const Kio::LControl& panel, std::initializer_list<FactoryValue> values);

/// The view of one of the model's modules. The skin gives it a child for each child of the module, under the name
/// that the parameter map has for it, and that is all it takes to number the widgets and reach them.
template <class Interface>
class LModulePanel : public Kio::LPanel, public Interface {
public:
    using LPanel::GetParent;
    using LPanel::LPanel;

protected:
    Kio::RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const override
    {
        return FindChild<LParameterizedModule>(Kio::String(slot.name));
    }
};

// The panels that add nothing.
using LInternalSoundsPanel = LModulePanel<IInternalSounds>;
using LJoystickPanel = LModulePanel<IJoystick>;
