#pragma once

#include "support/midi/Bytes.h"
#include "support/midi/JackServer.h"

namespace Testing {

/// A running `lumet-simulator` that this process and its children reach as the device "Yorvo Lumet": through the USB
/// test device under tools/with-usb-midi, otherwise through a private JACK server.
///
/// Suites whose names begin with "Wired" are run both ways. Each call throws when the simulator does not respond.
class SimulatedController {
public:
    SimulatedController();
    ~SimulatedController();

    /// Both return when the sound system shows the change. The controller comes back with its factory contents.
    void Unplug();
    void PlugIn();

    /// One of the manners that `lumet-simulator --help` lists, such as "never" or "twice".
    void Answer(const std::string& manner);

    /// The 70 value bytes that a slot holds now.
    Bytes GetFavorite(int slot);
    /// Waits for the next send into the slot and gives its values.
    Bytes WaitForStore(int slot);
    /// Skips the simulator's log up to a line that begins so, such as "requested 3", and gives the rest of the line.
    std::string WaitForLog(const std::string& beginning);

private:
    std::optional<JackServer> mJackServer;
    std::optional<ChildProcess> mSimulator;
};

} // namespace Testing
