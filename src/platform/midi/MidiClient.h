#pragma once

#include "platform/midi/MidiDriver.h"

namespace Platform {

/// One client of a sound system, kept alive by its inputs and outputs. Besides reaching devices it can be one.
class MidiClient : public MidiDriver, public std::enable_shared_from_this<MidiClient> {
public:
    /// False once the sound system has gone away. The client is of no further use then.
    virtual bool IsAlive() const = 0;

    // Give each published port a client of its own: under JACK it bears the client's name and stays until that goes.

    /// Offers a port that other programs can send to. They list it under the client's name.
    virtual std::unique_ptr<MidiInput> PublishInput(MidiReceiver& receiver) = 0;
    /// Offers a port that other programs can receive from.
    virtual std::unique_ptr<MidiOutput> PublishOutput() = 0;
};

/// A client of the ALSA sequencer, or null when there is no sequencer.
std::shared_ptr<MidiClient> OpenAlsaClient(const std::string& name);

/// A client of a running JACK server, or null when there is none. Never starts a server.
std::shared_ptr<MidiClient> OpenJackClient(const std::string& name);

/// The sequencer is how a controller is normally reached; JACK serves where no sequencer opens.
inline std::shared_ptr<MidiClient> OpenMidiClient(const std::string& name)
{
    const auto client = OpenAlsaClient(name);
    return client ? client : OpenJackClient(name);
}

} // namespace Platform
