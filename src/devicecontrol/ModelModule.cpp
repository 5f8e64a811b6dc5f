/*
 * Builds model modules from their layouts and checks where they are placed. `CreateModule` finds
 * the factory for a layout; a module with children calls it again for each child slot, so one call
 * builds a whole subtree. The checks and the error messages serve the module templates, which
 * share their code.
 */
#include "devicecontrol/ModelModule.h"

#include "devicecontrol/LeafParameter.h"
#include "kioframework/objectbase/Exception.h"

#include <string>

using namespace Kio;

namespace ModelTree {

namespace {

// Gives each `Module::Create` the same return type, so that one function pointer type fits the
// whole table.
template <class Module>
RCPtr<LParameterizedModule> Create()
{
    return Module::Create();
}

struct Factory {
    const ModuleLayout* layout;
    RCPtr<LParameterizedModule> (*create)();
};

constexpr Factory kFactories[] = {
    {&ParameterMap::kSingleByteParameter, Create<LSingleByteParameter>},
    {&ParameterMap::kDualMSBLSBParameter, Create<LDualMSBLSBParameter>},
    {&ParameterMap::kMidiChannels, Create<LMidiChannels>},
    {&ParameterMap::kKeybedOctave, Create<LKeybedOctave>},
    {&ParameterMap::kArpeggiator, Create<LArpeggiator>},
    {&ParameterMap::kJoystickAxis, Create<LJoystickAxis>},
    {&ParameterMap::kJoystick, Create<LJoystick>},
    {&ParameterMap::kHardwarePad, Create<LHardwarePad>},
    {&ParameterMap::kHardwareKnob, Create<LHardwareKnob>},
    {&ParameterMap::kKeybedTranspose, Create<LKeybedTranspose>},
    {&ParameterMap::kInternalSounds, Create<LInternalSounds>},
    {&ParameterMap::kKeyboardSoundShaping, Create<LKeyboardSoundShaping>},
    {&ParameterMap::kDevice, Create<LDevice>},
};

} // namespace

RCPtr<LParameterizedModule> CreateModule(const ModuleLayout& layout)
{
    for (const Factory& factory : kFactories) {
        // Layouts are told apart by address, so a copy with equal contents would not be found. A
        // new kind needs an entry in the table, or creating it throws.
        if (factory.layout == &layout)
            return factory.create();
    }
    ThrowInvalidArgument(layout.className);
}

void CheckPlace(LParameterizedModule& module)
{
    // Widened before subtracting, so extreme ids cannot overflow. A root at 100 and a module at
    // 134 give the relative id 34.
    const auto relativeID = std::int64_t{module.GetFirstParamID()} - module.GetRoot()->GetFirstParamID();
    if (!ParameterMap::IsPlaceOf(module.GetModuleLayout(), relativeID))
        ThrowFrom(module, "SetFirstParamID", "Invalid FirstParamID");
}

void ThrowFrom(const LParameterizedModule& module, std::string_view operation, std::string_view problem)
{
    // The modules share their code, so the throw site alone would not tell which of them failed.
    std::string message(problem);
    // With a problem the text reads "Invalid FirstParamID : Class::SetFirstParamID", without one
    // just "Class::SetFirstParamID".
    if (!message.empty())
        message += " : ";
    ThrowLogicError(message.append(module.GetModuleLayout().className).append("::").append(operation));
}

} // namespace ModelTree
