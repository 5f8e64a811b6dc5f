#pragma once

#include "platform/system/UdpSocket.h"

#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Kio {

/// Where diagnostic text goes: to standard error at first, or as UDP datagrams to a log listener once a port is set.
/// The two streams and OpenConsole are for the UI thread; everything else may be called on any thread.
class DebugOutput {
public:
    /// The process-wide object.
    static DebugOutput& Get();

    DebugOutput();
    ~DebugOutput();

    /// What is written to these is passed on when they are flushed, and whenever 1023 characters are pending.
    std::ostream& GetStream();
    std::wostream& GetWideStream();

    /// Turns the two streams to the console, which is standard output.
    void OpenConsole();

    /// A port from 1 to 65535 sends all further text there. An empty host keeps the one set before.
    void SetUdpTarget(std::string_view host, int port);

    /// Passes UTF-8 text on at once.
    void Write(std::string_view text);

    /// Sends one datagram. The first call announces the launch and fixes the target for good: the host's address, or
    /// this machine's when it is empty or does not resolve. Failures are ignored.
    void SendUdp(const std::string& host, int port, std::string_view text);

private:
    struct Streams;

    void OpenSocket(const std::string& host, int port);

    std::recursive_mutex mMutex;
    std::string mUdpHost;
    int mUdpPort = -1;
    std::optional<Platform::UdpSocket> mSocket;

    // Last, because they pass their pending text on when they go.
    const std::unique_ptr<Streams> mDebugStreams;
    std::unique_ptr<Streams> mConsoleStreams;
};

} // namespace Kio
