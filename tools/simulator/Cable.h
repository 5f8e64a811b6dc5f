#pragma once

#include "platform/midi/MidiDriver.h"
#include "platform/system/FileDescriptor.h"
#include "simulator/Controller.h"

#include <optional>

namespace Platform {
class MidiClient;
}

namespace Simulator {

/// The controller's two MIDI ports. What arrives on the driver's thread is handed over to the thread that polls.
class Cable final : private Platform::MidiReceiver {
public:
    /// Offers ports under the controller's name, or uses those of an existing `device` instead.
    /// Throws std::runtime_error with a text for the user when it cannot.
    explicit Cable(const std::optional<std::string>& device);

    /// False once the sound system, or the device attached to, has gone.
    bool IsIntact() const;

    /// Readable while `Read` has something to give.
    int GetDescriptor() const { return mInboxExit.GetNumber(); }
    /// One delivery of the driver's; empty when none is waiting.
    Bytes Read();
    /// Returns when the messages have left. Like a real controller, it does not mind when nobody listens.
    void Write(const std::vector<Bytes>& messages);

private:
    void OnMidiBytes(Platform::MidiBytes bytes) override;
    void OnMidiLoss() override {}

    const bool mIsAttached;
    Platform::FileDescriptor mInboxEntry;
    Platform::FileDescriptor mInboxExit;
    std::shared_ptr<Platform::MidiClient> mClient;
    std::unique_ptr<Platform::MidiOutput> mOutput;
    std::unique_ptr<Platform::MidiInput> mInput;
};

} // namespace Simulator
