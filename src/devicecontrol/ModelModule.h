#pragma once

#include "devicecontrol/ModuleInterfaces.h"

#include <vector>

namespace ModelTree {

/// A new model module of this kind, with all its descendants.
Kio::RCPtr<LParameterizedModule> CreateModule(const ModuleLayout& layout);

/// Throws a logic error unless the parameter map has a module of this kind at the module's first id.
void CheckPlace(LParameterizedModule& module);

/// Throws the logic error of one of the module's operations.
[[noreturn]] void ThrowFrom(const LParameterizedModule& module, std::string_view operation,
                            std::string_view problem = {});

} // namespace ModelTree

/// The model's implementation of a module interface: it owns its children and refuses a wrong place.
template <class Interface>
class LModelModule : public Interface {
public:
    /// A module with all its descendants, not yet placed.
    [[nodiscard]] static Kio::RCPtr<LModelModule> Create()
    {
        auto module = Kio::MakeRC<LModelModule>();
        module->CreateChildModules();
        return module;
    }

    ~LModelModule() override { ReleaseChildModules(); }

    /// The children are placed first, so it is the deepest misplaced module that throws.
    void SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index) override
    {
        Interface::SetFirstParamID(parent, firstParamID, index);
        ModelTree::CheckPlace(*this);
    }

    /// Replaces the children with new ones.
    void CreateChildModules()
    {
        ReleaseChildModules();
        for (const ChildSlot& slot : this->GetModuleLayout().children)
            mChildren.push_back(ModelTree::CreateModule(*slot.layout));
    }

protected:
    [[nodiscard]] Kio::RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const override
    {
        const auto position = static_cast<std::size_t>(&slot - this->GetModuleLayout().children.data());
        return position < mChildren.size() ? mChildren[position] : nullptr;
    }

private:
    void ReleaseChildModules()
    {
        for (; !mChildren.empty(); mChildren.pop_back())
            this->Orphan(*mChildren.back());
    }

    std::vector<Kio::RCPtr<LParameterizedModule>> mChildren;
};

using LDevice = LModelModule<IDevice>;
using LMidiChannels = LModelModule<IMidiChannels>;
using LKeybedOctave = LModelModule<IKeybedOctave>;
using LArpeggiator = LModelModule<IArpeggiator>;
using LJoystick = LModelModule<IJoystick>;
using LJoystickAxis = LModelModule<IJoystickAxis>;
using LHardwarePad = LModelModule<IHardwarePad>;
using LHardwareKnob = LModelModule<IHardwareKnob>;
using LKeybedTranspose = LModelModule<IKeybedTranspose>;
using LInternalSounds = LModelModule<IInternalSounds>;
using LKeyboardSoundShaping = LModelModule<IKeyboardSoundShaping>;
