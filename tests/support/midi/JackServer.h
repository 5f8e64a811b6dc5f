#pragma once

#include "platform/system/FileDescriptor.h"
#include "support/system/ChildProcess.h"

namespace Testing {

/// Keeps this process, and the programs it starts from now on, away from the machine's sequencer and JACK server.
void HideSoundSystems();

/// A private JACK server without hardware. It becomes the only sound system that this process and its children find.
///
/// Tests take turns, so hold only one at a time. A user's servers are not independent: they share a database, which
/// each deletes as it ends, and clients of the same name share a socket.
class JackServer {
public:
    /// Waits for its turn and until the server accepts clients. Throws when the server cannot be started.
    JackServer();
    ~JackServer();

private:
    const Platform::FileDescriptor mTurn;
    std::optional<ChildProcess> mProcess;
};

} // namespace Testing
