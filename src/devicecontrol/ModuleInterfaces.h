/*
 * Gives typed access to a tree of parameter modules whose shape is described by layouts in the
 * parameter map. Each interface hands its layout to the base class, and its accessors look
 * children up by name or by position at run time. Callers walk down from the device one module at
 * a time, checking each step for null. The classes hold no children themselves, so the same
 * accessors work for whatever an implementation returns from `FindChildModule`.
 */
#pragma once

#include "devicecontrol/ParameterizedModule.h"

// The interfaces that the model's modules and the editor's panels share. An accessor gives null for a missing child
// and for an index outside its array. Implementations supply `FindChildModule`; the accessors all go through it.

/// A parameter of one byte.
class ISingleByteParameter : public LParameterizedModule {
protected:
    // The constructor is protected because the class is only a base. `LLeafParameter` takes the
    // size of its default value from the layout passed here.
    ISingleByteParameter() : LParameterizedModule(ParameterMap::kSingleByteParameter) {}
};

/// A parameter of two 7-bit bytes, the more significant first.
class IDualMSBLSBParameter : public LParameterizedModule {
protected:
    // With 7 bits to a byte, 140 is the pair 1, 12 (1 * 128 + 12), and the largest value is 127 *
    // 128 + 127 = 16383.
    IDualMSBLSBParameter() : LParameterizedModule(ParameterMap::kDualMSBLSBParameter) {}
};

/// The base of the interface of a module with children.
template <const ModuleLayout& Layout>
class ModuleInterface : public LParameterizedModule {
protected:
    using ByteParameterPtr = Kio::RCPtr<ISingleByteParameter>;

    // `Layout` is a reference, so the object itself is passed on and not a copy.
    // `ModelTree::CreateModule` relies on that identity when it compares addresses.
    ModuleInterface() : LParameterizedModule(Layout) {}

    // Pure again, so that every implementation has to say where its children are. `LModelModule`
    // derives the position from the slot's address within the layout's `children`, so a slot must
    // be an element of that array and not a copy.
    [[nodiscard]] Kio::RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const override = 0;

    // The name has to match a child's name in this module's layout. The compiler cannot check
    // that, so a renamed child must be renamed here as well.
    [[nodiscard]] ByteParameterPtr GetByteParameter(std::string_view name) const
    {
        return GetChildModule<ISingleByteParameter>(name);
    }
};

class IMidiChannels : public ModuleInterface<ParameterMap::kMidiChannels> {
public:
    // The pads have a channel of their own; the other accessor covers the joystick, knobs, keybed
    // and sustain together.
    [[nodiscard]] ByteParameterPtr GetPadMidiChannel() const { return GetByteParameter("padMidiChannel"); }
    [[nodiscard]] ByteParameterPtr GetJoystickKnobKeybedSustainMidiChannel() const
    {
        return GetByteParameter("joystickKnobKeybedSustainMidiChannel");
    }
};

class IKeybedOctave : public ModuleInterface<ParameterMap::kKeybedOctave> {
public:
    [[nodiscard]] ByteParameterPtr GetOctave() const { return GetByteParameter("octave"); }
};

class IArpeggiator : public ModuleInterface<ParameterMap::kArpeggiator> {
public:
    [[nodiscard]] ByteParameterPtr GetArpOnOff() const { return GetByteParameter("arpOnOff"); }
    [[nodiscard]] ByteParameterPtr GetArpMode() const { return GetByteParameter("arpMode"); }
    [[nodiscard]] ByteParameterPtr GetTimeDivision() const { return GetByteParameter("timeDivision"); }
    [[nodiscard]] ByteParameterPtr GetClockSource() const { return GetByteParameter("clockSource"); }
    [[nodiscard]] ByteParameterPtr GetLatchOnOff() const { return GetByteParameter("latchOnOff"); }
    [[nodiscard]] ByteParameterPtr GetSwing() const { return GetByteParameter("swing"); }
    [[nodiscard]] ByteParameterPtr GetTempoTaps() const { return GetByteParameter("tempoTaps"); }
    // The one parameter here that takes two bytes, so `GetByteParameter` does not fit.
    [[nodiscard]] Kio::RCPtr<IDualMSBLSBParameter> GetTempo() const
    {
        return GetChildModule<IDualMSBLSBParameter>("tempo");
    }
    [[nodiscard]] ByteParameterPtr GetArpOctave() const { return GetByteParameter("arpOctave"); }
};

class IJoystickAxis : public ModuleInterface<ParameterMap::kJoystickAxis> {
public:
    /// 0 is the type, 1 and 2 are the two controller numbers.
    [[nodiscard]] Kio::RCPtr<ISingleByteParameter> GetAxisParam(std::int32_t index) const
    {
        // Found by position, so the order of the children in the layout gives each index its
        // meaning. Reordering them there would change what callers get without any error.
        return GetChildModuleAt<ISingleByteParameter>(index);
    }
};

class IJoystick : public ModuleInterface<ParameterMap::kJoystick> {
public:
    /// 0 is the X axis, 1 the Y axis.
    [[nodiscard]] Kio::RCPtr<IJoystickAxis> GetAxis(std::int32_t index) const
    {
        // `GetAxis(1)` followed by `GetAxisParam(0)` leads to the type of the Y axis. Either step
        // can give null.
        return GetChildModuleAt<IJoystickAxis>(index);
    }
};

// Stands for a single pad; the device holds the array of them.
class IHardwarePad : public ModuleInterface<ParameterMap::kHardwarePad> {
public:
    [[nodiscard]] ByteParameterPtr GetMidiNote() const { return GetByteParameter("midiNote"); }
};

class IHardwareKnob : public ModuleInterface<ParameterMap::kHardwareKnob> {
public:
    /// 0 is the controller number, 1 the low value, 2 the high value.
    [[nodiscard]] Kio::RCPtr<ISingleByteParameter> GetKnobParam(std::int32_t index) const
    {
        // Depends on the order of the layout's children, as the joystick axis does. Swapping the
        // last two there would exchange the low and the high value.
        return GetChildModuleAt<ISingleByteParameter>(index);
    }
};

class IKeybedTranspose : public ModuleInterface<ParameterMap::kKeybedTranspose> {
public:
    [[nodiscard]] ByteParameterPtr GetTranspose() const { return GetByteParameter("transpose"); }
};

class IInternalSounds : public ModuleInterface<ParameterMap::kInternalSounds> {
public:
    [[nodiscard]] ByteParameterPtr GetKeybedSound() const { return GetByteParameter("keybedSound"); }
    [[nodiscard]] ByteParameterPtr GetPadSound() const { return GetByteParameter("padSound"); }
};

class IKeyboardSoundShaping : public ModuleInterface<ParameterMap::kKeyboardSoundShaping> {
public:
    [[nodiscard]] ByteParameterPtr GetFilter() const { return GetByteParameter("filter"); }
    [[nodiscard]] ByteParameterPtr GetResonance() const { return GetByteParameter("resonance"); }
    [[nodiscard]] ByteParameterPtr GetReverbAmount() const { return GetByteParameter("reverbAmount"); }
    [[nodiscard]] ByteParameterPtr GetChorusAmount() const { return GetByteParameter("chorusAmount"); }
    [[nodiscard]] ByteParameterPtr GetAttack() const { return GetByteParameter("attack"); }
    [[nodiscard]] ByteParameterPtr GetRelease() const { return GetByteParameter("release"); }
    [[nodiscard]] ByteParameterPtr GetEqHigh() const { return GetByteParameter("eqHigh"); }
    [[nodiscard]] ByteParameterPtr GetEqLow() const { return GetByteParameter("eqLow"); }
};

// The entry to all the other modules, reached through `IRootModule::GetDevice`. The model can
// replace its children with `CreateChildModules`, after which a pointer obtained earlier refers to
// a module that is no longer in the tree, so fetch modules anew instead of keeping them.
class IDevice : public ModuleInterface<ParameterMap::kDevice> {
public:
    [[nodiscard]] Kio::RCPtr<IMidiChannels> GetMidiChannels() const
    {
        return GetChildModule<IMidiChannels>("midiChannels");
    }
    [[nodiscard]] Kio::RCPtr<IKeybedOctave> GetKeybedOctave() const
    {
        return GetChildModule<IKeybedOctave>("keybedOctave");
    }
    [[nodiscard]] Kio::RCPtr<IArpeggiator> GetArpeggiator() const
    {
        return GetChildModule<IArpeggiator>("arpeggiator");
    }
    [[nodiscard]] Kio::RCPtr<IJoystick> GetJoystick() const { return GetChildModule<IJoystick>("joystick"); }
    [[nodiscard]] Kio::RCPtr<IHardwarePad> GetHardwarePad(std::int32_t index) const
    {
        // The name selects the array and the index the pad within it, unlike `GetChildModuleAt`,
        // which takes no name.
        return GetChildModule<IHardwarePad>("hardwarePad", index);
    }
    [[nodiscard]] Kio::RCPtr<IHardwareKnob> GetHardwareKnob(std::int32_t index) const
    {
        return GetChildModule<IHardwareKnob>("hardwareKnob", index);
    }
    [[nodiscard]] Kio::RCPtr<IKeybedTranspose> GetKeybedTranspose() const
    {
        return GetChildModule<IKeybedTranspose>("keybedTranspose");
    }
    [[nodiscard]] Kio::RCPtr<IInternalSounds> GetInternalSounds() const
    {
        return GetChildModule<IInternalSounds>("internalSounds");
    }
    [[nodiscard]] Kio::RCPtr<IKeyboardSoundShaping> GetKeyboardSoundShaping() const
    {
        return GetChildModule<IKeyboardSoundShaping>("keyboardSoundShaping");
    }
};
