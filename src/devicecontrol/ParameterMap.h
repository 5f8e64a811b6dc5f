#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kio {
class Variant;
}

struct ModuleLayout;

/// The place of one child in its parent.
struct ChildSlot {
    std::string_view name;      ///< Like children (pads, knobs) share a name and differ in `index`.
    const ModuleLayout* layout; ///< The kind of module that belongs here.
    std::int32_t index = 0;     ///< Position among like children; 0 for a single child.
    std::int32_t offset = 0;    ///< The child's first parameter id minus its parent's.
};

/// The shape of one kind of module. There is one object for each kind, so its address identifies the kind.
struct ModuleLayout {
    std::string_view className;          ///< The model's class of this kind, as failure messages name it.
    std::span<const ChildSlot> children; ///< In the order of their ids; none for a parameter.
    std::int32_t paramCount;             ///< How many consecutive ids the module covers.
    std::size_t byteCount;               ///< The bytes of all its values together.

    /// The child that covers an id counted from the module's first, or null.
    [[nodiscard]] const ChildSlot* FindSlotCovering(std::int64_t relativeID) const;
};

/// Which parameters a favorite has, in which order and how wide. The model, the views, the MIDI messages and the
/// favorites file all follow this one map. Ids here count from the root's first id.
namespace ParameterMap {

inline constexpr std::int32_t kParamCount = 69;
inline constexpr std::size_t kValueByteCount = 70;
inline constexpr std::int32_t kPadCount = 16;
inline constexpr std::int32_t kKnobCount = 8;

extern const ModuleLayout kSingleByteParameter;
extern const ModuleLayout kDualMSBLSBParameter;
extern const ModuleLayout kMidiChannels;
extern const ModuleLayout kKeybedOctave;
extern const ModuleLayout kArpeggiator;
extern const ModuleLayout kJoystickAxis;
extern const ModuleLayout kJoystick;
extern const ModuleLayout kHardwarePad;
extern const ModuleLayout kHardwareKnob;
extern const ModuleLayout kKeybedTranspose;
extern const ModuleLayout kInternalSounds;
extern const ModuleLayout kKeyboardSoundShaping;
extern const ModuleLayout kDevice;
extern const ModuleLayout kRoot;

/// Whether the map has a module of this kind whose first parameter is `relativeID`.
[[nodiscard]] bool IsPlaceOf(const ModuleLayout& layout, std::int64_t relativeID);

/// The bytes of a parameter's value; 0 for an id that is no parameter.
[[nodiscard]] std::size_t GetWidth(std::int32_t relativeID);

/// Whether a value may be stored or sent for a parameter: a blob of its width that holds only MIDI data bytes.
[[nodiscard]] bool IsValidValue(std::int32_t relativeID, const Kio::Variant& value);

} // namespace ParameterMap

/// Negative ids, which no module holds.
namespace PseudoParam {

inline constexpr std::int32_t kLinkUp = -2;
inline constexpr std::int32_t kConnectionValue = -4;
inline constexpr std::int32_t kDeviceValue = -8;
inline constexpr std::int32_t kMakerName = -9;
inline constexpr std::int32_t kProgramTitle = -10;

/// Ids that may never be written.
[[nodiscard]] constexpr bool IsRefused(std::int32_t id)
{
    return id >= -14 && id <= -12;
}

/// Ids set aside for modules outside the tree. This device has no such module.
[[nodiscard]] constexpr bool IsModuleKey(std::int32_t id)
{
    return id >= -256 && id <= -129;
}

} // namespace PseudoParam
