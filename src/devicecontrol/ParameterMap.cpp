#include "devicecontrol/ParameterMap.h"

#include "kioframework/utilities/storage/Variant.h"
#include "platform/midi/MidiBytes.h"

#include <algorithm>
#include <array>

const ChildSlot* ModuleLayout::FindSlotCovering(std::int64_t relativeID) const
{
    const auto slot = std::ranges::find_if(children, [relativeID](const ChildSlot& child) {
        return relativeID >= child.offset && relativeID < child.offset + child.layout->paramCount;
    });
    return slot == children.end() ? nullptr : &*slot;
}

namespace ParameterMap {

namespace {

/// Gives each child the ids that follow those of the one before it.
template <std::size_t Count>
constexpr std::array<ChildSlot, Count> Numbered(std::array<ChildSlot, Count> slots)
{
    std::int32_t offset = 0;
    for (ChildSlot& slot : slots) {
        slot.offset = offset;
        offset += slot.layout->paramCount;
    }
    return slots;
}

template <class... Slots>
constexpr auto Children(Slots... slots)
{
    return Numbered(std::array<ChildSlot, sizeof...(slots)>{slots...});
}

constexpr ChildSlot Byte(std::string_view name, std::int32_t index = 0)
{
    return {name, &kSingleByteParameter, index};
}

constexpr ModuleLayout Module(std::string_view className, std::span<const ChildSlot> children)
{
    ModuleLayout layout{className, children, 0, 0};
    for (const ChildSlot& child : children) {
        layout.paramCount += child.layout->paramCount;
        layout.byteCount += child.layout->byteCount;
    }
    return layout;
}

} // namespace

constexpr ModuleLayout kSingleByteParameter{"LSingleByteParameter", {}, 1, 1};
constexpr ModuleLayout kDualMSBLSBParameter{"LDualMSBLSBParameter", {}, 1, 2};

constexpr auto kMidiChannelsChildren = Children(Byte("padMidiChannel"), Byte("joystickKnobKeybedSustainMidiChannel"));
constexpr ModuleLayout kMidiChannels = Module("LMidiChannels", kMidiChannelsChildren);

constexpr auto kKeybedOctaveChildren = Children(Byte("octave"));
constexpr ModuleLayout kKeybedOctave = Module("LKeybedOctave", kKeybedOctaveChildren);

constexpr auto kArpeggiatorChildren =
    Children(Byte("arpOnOff"), Byte("arpMode"), Byte("timeDivision"), Byte("clockSource"), Byte("latchOnOff"),
             Byte("swing"), Byte("tempoTaps"), ChildSlot{"tempo", &kDualMSBLSBParameter}, Byte("arpOctave"));
constexpr ModuleLayout kArpeggiator = Module("LArpeggiator", kArpeggiatorChildren);

constexpr auto kJoystickAxisChildren = Children(Byte("type", 0), Byte("cc1", 1), Byte("cc2", 2));
constexpr ModuleLayout kJoystickAxis = Module("LJoystickAxis", kJoystickAxisChildren);

constexpr auto kJoystickChildren =
    Children(ChildSlot{"xAxis", &kJoystickAxis, 0}, ChildSlot{"yAxis", &kJoystickAxis, 1});
constexpr ModuleLayout kJoystick = Module("LJoystick", kJoystickChildren);

constexpr auto kHardwarePadChildren = Children(Byte("midiNote"));
constexpr ModuleLayout kHardwarePad = Module("LHardwarePad", kHardwarePadChildren);

constexpr auto kHardwareKnobChildren = Children(Byte("ccValue", 0), Byte("minValue", 1), Byte("maxValue", 2));
constexpr ModuleLayout kHardwareKnob = Module("LHardwareKnob", kHardwareKnobChildren);

constexpr auto kKeybedTransposeChildren = Children(Byte("transpose"));
constexpr ModuleLayout kKeybedTranspose = Module("LKeybedTranspose", kKeybedTransposeChildren);

constexpr auto kInternalSoundsChildren = Children(Byte("keybedSound"), Byte("padSound"));
constexpr ModuleLayout kInternalSounds = Module("LInternalSounds", kInternalSoundsChildren);

constexpr auto kKeyboardSoundShapingChildren =
    Children(Byte("filter"), Byte("resonance"), Byte("reverbAmount"), Byte("chorusAmount"), Byte("attack"),
             Byte("release"), Byte("eqHigh"), Byte("eqLow"));
constexpr ModuleLayout kKeyboardSoundShaping = Module("LKeyboardSoundShaping", kKeyboardSoundShapingChildren);

constexpr auto kDeviceChildren = [] {
    constexpr std::size_t kSingleSections = 7;
    std::array<ChildSlot, kSingleSections + kPadCount + kKnobCount> slots{};
    auto next = slots.begin();
    const auto add = [&next](std::string_view name, const ModuleLayout& layout, std::int32_t count = 1) {
        for (std::int32_t index = 0; index < count; ++index)
            *next++ = {name, &layout, index};
    };
    add("midiChannels", kMidiChannels);
    add("keybedOctave", kKeybedOctave);
    add("arpeggiator", kArpeggiator);
    add("joystick", kJoystick);
    add("hardwarePad", kHardwarePad, kPadCount);
    add("hardwareKnob", kHardwareKnob, kKnobCount);
    add("keybedTranspose", kKeybedTranspose);
    add("internalSounds", kInternalSounds);
    add("keyboardSoundShaping", kKeyboardSoundShaping);
    return Numbered(slots);
}();
constexpr ModuleLayout kDevice = Module("LDevice", kDeviceChildren);

constexpr auto kRootChildren = Children(ChildSlot{"device", &kDevice});
constexpr ModuleLayout kRoot = Module("LRootModule", kRootChildren);

static_assert(kRoot.paramCount == kParamCount && kRoot.byteCount == kValueByteCount);

bool IsPlaceOf(const ModuleLayout& layout, std::int64_t relativeID)
{
    for (const ModuleLayout* module = &kRoot; module != &layout;) {
        const ChildSlot* slot = module->FindSlotCovering(relativeID);
        if (!slot)
            return false;
        module = slot->layout;
        relativeID -= slot->offset;
    }
    return relativeID == 0;
}

std::size_t GetWidth(std::int32_t relativeID)
{
    for (const ModuleLayout* parameter : {&kSingleByteParameter, &kDualMSBLSBParameter}) {
        if (IsPlaceOf(*parameter, relativeID))
            return parameter->byteCount;
    }
    return 0;
}

bool IsValidValue(std::int32_t relativeID, const Kio::Variant& value)
{
    const auto bytes = value.GetBytes();
    return value.GetTag() == Kio::VariantTag::Blob && !bytes.empty() && bytes.size() == GetWidth(relativeID) &&
           std::ranges::all_of(bytes, Platform::IsMidiDataByte);
}

} // namespace ParameterMap
