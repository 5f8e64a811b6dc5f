#pragma once

#include "kioframework/midi/MidiComm.h"
#include "support/midi/Bytes.h"

namespace Testing {

/// A communication object over the process's driver, and the messages that it distributes.
class MidiRecorder {
public:
    explicit MidiRecorder(Kio::RCPtr<Kio::LMidiComm> comm = Kio::LMidiComm::GetInstance());
    ~MidiRecorder();

    Kio::LMidiComm* operator->() const { return mComm.Get(); }

    /// Both throw when there is no port.
    Kio::RCPtr<Kio::LMidiCapturePort> OpenInput(const Kio::String& name) const;
    Kio::RCPtr<Kio::LMidiRenderPort> OpenOutput(const Kio::String& name) const;

    /// Waits for the next message; throws when none comes.
    Kio::RCPtr<Kio::LMidiCaptureNotificationData> TakeData();
    Bytes Take();
    /// The messages before the next one that equals `last`.
    std::vector<Bytes> TakeUpTo(const Bytes& last);

private:
    class Client;

    const Kio::RCPtr<Kio::LMidiComm> mComm;
    const Kio::RCPtr<Client> mClient;
};

} // namespace Testing
