#pragma once

#include "platform/system/FileDescriptor.h"
#include "platform/system/Folders.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Keeps a user's program to one running instance, and carries the command line of a later start to it.
///
/// The first instance holds a file lock for as long as this object lives. The system drops the lock with the process,
/// so a killed instance keeps nobody out.
class SingleInstance {
public:
    /// Tries to become the first instance of the program called `name`.
    explicit SingleInstance(std::string_view name, const std::filesystem::path& runtimeFolder = UserRuntimeFolder());

    /// False only when another instance is known to run: where no lock can be had, every start is a first one.
    bool IsFirst() const { return mIsFirst; }

    /// For a later start: hands the command line over, without waiting. False when the first instance cannot be
    /// reached, in which case the caller should go on starting.
    [[nodiscard]] bool SendToFirst(std::string_view commandLine) const;

    /// For the event loop: readable while messages wait for `ReceiveCommandLines`. Negative when none can arrive.
    int GetDescriptor() const { return mSocket.GetNumber(); }

    /// The command lines that have arrived since the last call, oldest first. Never waits; drops malformed messages.
    std::vector<std::string> ReceiveCommandLines();

private:
    void Listen();

    FileDescriptor mFolder; ///< Private to the user. It carries the lock and holds the socket.
    FileDescriptor mSocket;
    bool mIsFirst = true;
};

} // namespace Platform
