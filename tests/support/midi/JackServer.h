#pragma once

#include "platform/system/FileDescriptor.h"
#include "support/system/ChildProcess.h"

namespace Testing {

/// Keeps this process, and the programs it starts from now on, away from the machine's sequencer and JACK server.
void HideSoundSystems();

/// A private JACK server without hardware. It becomes the only sound system that this process and its children find.
class JackServer {
public:
    /// Returns when the server accepts clients; throws when none can be started.
    JackServer();
    ~JackServer();

private:
    bool TryToStart(const std::string& name);

    Platform::FileDescriptor mNameLock;
    std::optional<ChildProcess> mProcess;
};

} // namespace Testing
