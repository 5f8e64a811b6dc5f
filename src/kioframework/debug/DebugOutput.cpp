/*
 * Leads diagnostic text from a narrow and a wide stream to standard error, to a UDP socket or to
 * the console. The debug streams collect text and hand it to Write when flushed, and Write picks
 * the socket or standard error by the port. The console streams replace them for later callers and
 * print directly, without Write. One mutex guards the target and the socket; the streams are
 * outside it.
 */
#include "kioframework/debug/DebugOutput.h"

#include "kioframework/debug/DebugStream.h"

#include <cstdio>

namespace Kio {
namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";

bool IsPort(int port)
{
    return port > 0 && std::in_range<std::uint16_t>(port);
}

// Wide text goes out as UTF-8 too: a C stream that has carried one width of character drops the other.
void Print(std::FILE* file, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

std::string ChooseAddress(const std::string& host)
{
    // Tries the given host, then this machine's own name, and takes the loopback address if
    // neither resolves.
    if (std::optional<std::string> address = Platform::ResolveHost(host))
        return *address;
    return Platform::ResolveHost(Platform::OwnHostName()).value_or(kLoopbackAddress);
}

} // namespace

struct DebugOutput::Streams {
    // Each stream has its own buffer, so mixed narrow and wide text comes out in the order of the
    // flushes, not of the writes.
    explicit Streams(const DebugSink& sink) : narrow(sink), wide(sink) {}

    basic_dostream<char> narrow;
    basic_dostream<wchar_t> wide;
};

DebugOutput& DebugOutput::Get()
{
    // Never destroyed, so that it can be written to until the very end; at exit it only passes on what is pending.
    static DebugOutput& output = *new DebugOutput;
    static const struct FlushAtExit {
        ~FlushAtExit()
        {
            output.mDebugStreams->narrow.flush();
            output.mDebugStreams->wide.flush();
        }
    } flushAtExit;
    return output;
}

DebugOutput::DebugOutput() : mDebugStreams(std::make_unique<Streams>([this](std::string_view text) { Write(text); })) {}

DebugOutput::~DebugOutput() = default;

std::ostream& DebugOutput::GetStream()
{
    return (mConsoleStreams ? mConsoleStreams : mDebugStreams)->narrow;
}

std::wostream& DebugOutput::GetWideStream()
{
    return (mConsoleStreams ? mConsoleStreams : mDebugStreams)->wide;
}

void DebugOutput::OpenConsole()
{
    if (mConsoleStreams)
        return;
    // A reference obtained from GetStream earlier still leads to the debug streams, which stay
    // alive.
    mConsoleStreams = std::make_unique<Streams>([](std::string_view text) { Print(stdout, text); });
    // Flushes after each output operation, so that console text does not wait for a full buffer.
    mConsoleStreams->narrow << std::unitbuf;
    mConsoleStreams->wide << std::unitbuf;
}

void DebugOutput::SetUdpTarget(std::string_view host, int port)
{
    const std::scoped_lock lock(mMutex);
    if (!host.empty())
        mUdpHost = host;
    // A port outside the valid range sends the text of Write back to standard error. A socket that
    // is already open stays as it is.
    mUdpPort = port;
}

void DebugOutput::Write(std::string_view text)
{
    // SendUdp locks the same mutex again further down, which is why it is recursive.
    const std::scoped_lock lock(mMutex);
    if (IsPort(mUdpPort))
        SendUdp(mUdpHost, mUdpPort, text);
    else if (!text.empty())
        Print(stderr, text);
}

void DebugOutput::SendUdp(const std::string& host, int port, std::string_view text)
{
    const std::scoped_lock lock(mMutex);
    // Empty text still opens the socket and announces the launch, but sends no datagram of its
    // own. After a failure the socket stays empty, so the next call tries again.
    if (!mSocket && IsPort(port))
        OpenSocket(host, port);
    if (mSocket && !text.empty())
        mSocket->Send(text);
}

void DebugOutput::OpenSocket(const std::string& host, int port)
{
    const std::string address = ChooseAddress(host);
    mSocket = Platform::UdpSocket::Open(address, static_cast<std::uint16_t>(port));
    if (!mSocket)
        return;
    mSocket->Send("*** APPLICATION Launched on ");
    mSocket->Send(address);
    mSocket->Send("***\n");
}

} // namespace Kio
