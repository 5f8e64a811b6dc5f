#pragma once

#include "platform/midi/MidiBytes.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// Seen from this program: an input device sends to it, an output device receives from it.
enum class MidiDirection { Input, Output };

struct MidiDevice {
    std::string name;    ///< What a user calls it; several devices may share a name.
    std::string address; ///< Tells devices apart; means something only to the driver that listed it.
};

struct MidiDeviceList {
    std::vector<MidiDevice> devices;
    bool complete = true; ///< False when the driver failed part of the way through.
};

/// Takes what a device sends. Called on the driver's thread, one call at a time; must neither throw nor close its
/// own input.
class MidiReceiver {
public:
    /// The next stretch of the device's byte stream, which may begin and end anywhere in a message.
    virtual void OnMidiBytes(MidiBytes bytes) = 0;
    /// Bytes have been lost since the last call.
    virtual void OnMidiLoss() = 0;

protected:
    ~MidiReceiver() = default;
};

/// A connection from a device. Destroying it waits for a call of the receiver that is under way; none follows.
class MidiInput {
public:
    virtual ~MidiInput() = default;

    /// Once false, as after unplugging, it stays false: a device that comes back must be opened again.
    virtual bool IsConnected() const = 0;
};

/// A connection to a device. Destroying it gives up the messages that have not left yet.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;

    virtual bool IsConnected() const = 0;

    /// Sends a copy of one message, or of one piece of a SysEx message; messages leave in the order of the calls.
    /// The result becomes true when the message has left the process, false when the device is gone or refuses it.
    [[nodiscard]] virtual std::future<bool> Send(MidiBytes message) = 0;
};

/// Lists and opens MIDI devices. Usable from any thread.
class MidiDriver {
public:
    virtual ~MidiDriver() = default;

    /// The devices present now, without this program's own ports.
    virtual MidiDeviceList ListDevices(MidiDirection direction) = 0;

    /// Null when the device cannot be opened. The receiver may be called before this returns.
    virtual std::unique_ptr<MidiInput> OpenInput(const MidiDevice& device, MidiReceiver& receiver) = 0;
    virtual std::unique_ptr<MidiOutput> OpenOutput(const MidiDevice& device) = 0;
};

/// The driver of this process: the system's, unless a `MidiDriverOverride` exists. The system's driver reaches the
/// sound system at its first use, and lists no devices for as long as there is none.
MidiDriver& GetMidiDriver();

/// Makes `GetMidiDriver` give another driver for as long as it lives.
class MidiDriverOverride {
public:
    explicit MidiDriverOverride(MidiDriver& driver);
    ~MidiDriverOverride();

    MidiDriverOverride(const MidiDriverOverride&) = delete;
    MidiDriverOverride& operator=(const MidiDriverOverride&) = delete;

private:
    MidiDriver* mPrevious;
};

} // namespace Platform
