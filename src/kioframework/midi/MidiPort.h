#pragma once

#include "kioframework/objectbase/Mutex.h"
#include "kioframework/utilities/storage/String.h"
#include "platform/midi/MidiDriver.h"

namespace Kio {

class LMidiComm;

enum class MidiOpenResult { Opened = 0, DriverError = 1, NoDevice = 6 };

/// A connection to the MIDI device that its name stands for. Ports are made by an LMidiComm, which lists them without
/// keeping them alive: a port closes when its last holder lets go.
class LMidiPort : public virtual LRefCountedObject {
public:
    ~LMidiPort() override;

    /// The name that the port was asked for by.
    const String& GetName() const { return mName; }
    Platform::MidiDirection GetDirection() const { return mDirection; }

    /// Looks for the device anew and connects to it. An open port is closed first.
    MidiOpenResult Open();
    /// Waits for the driver's thread, so the owner's mutex must not be held.
    virtual void Close() = 0;
    /// False while the port is closed, and once its device has gone.
    virtual bool IsConnected() const = 0;

    Result Detach() override;

protected:
    LMidiPort(String name, Platform::MidiDirection direction, LMidiComm& owner);

    virtual bool Connect(Platform::MidiDriver& driver, const Platform::MidiDevice& device) = 0;

    LMidiComm& GetOwner() const { return *mOwner; }
    /// The owner's mutex, which guards whatever a port shares with other threads.
    Mutex& GetMutex() const;

private:
    const String mName;
    const Platform::MidiDirection mDirection;
    const RCPtr<LMidiComm> mOwner;
};

} // namespace Kio
