#include "platform/system/SingleInstance.h"

#include "platform/system/InstanceMessage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {
namespace {

constexpr const char* kSocketName = "socket";

/// Bounds the work of one call, so that a flood of messages cannot hold up the event loop.
constexpr int kMaxMessagesPerCall = 64;

FileDescriptor OpenPrivateFolder(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    mkdir(path.c_str(), S_IRWXU);
    return FileDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// Datagrams arrive whole or not at all, so the receiver never has to wait for a slow sender.
FileDescriptor OpenDatagramSocket()
{
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

/// Names the socket through the open folder, whose own path may be too long for a socket address.
sockaddr_un SocketAddress(const FileDescriptor& folder)
{
    const std::string path = "/proc/self/fd/" + std::to_string(folder.GetNumber()) + '/' + kSocketName;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

} // namespace

SingleInstance::SingleInstance(std::string_view name, const std::filesystem::path& runtimeFolder)
    : mFolder(OpenPrivateFolder(runtimeFolder / name))
{
    if (flock(mFolder.GetNumber(), LOCK_EX | LOCK_NB) == 0)
        Listen();
    else
        mIsFirst = errno != EWOULDBLOCK;
}

void SingleInstance::Listen()
{
    // Holding the lock proves that a socket found here was left by an instance that has ended.
    unlinkat(mFolder.GetNumber(), kSocketName, 0);

    const sockaddr_un address = SocketAddress(mFolder);
    mSocket = OpenDatagramSocket();
    if (bind(mSocket.GetNumber(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        mSocket.Close();
}

bool SingleInstance::SendToFirst(std::string_view commandLine) const
{
    const std::vector<std::uint8_t> message = EncodeInstanceMessage(commandLine);
    const sockaddr_un address = SocketAddress(mFolder);
    const FileDescriptor sender = OpenDatagramSocket();
    const ssize_t sent = sendto(sender.GetNumber(), message.data(), message.size(), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&address), sizeof address);

    // A full queue means that the first instance is there, busy, and has been called to the front already.
    return sent >= 0 || errno == EAGAIN;
}

std::vector<std::string> SingleInstance::ReceiveCommandLines()
{
    std::vector<std::string> commandLines;
    std::vector<std::uint8_t> buffer(kMaxInstanceMessageSize + 1); // The extra byte shows up an overlong message.
    for (int count = 0; count < kMaxMessagesPerCall; ++count) {
        const ssize_t size = recv(mSocket.GetNumber(), buffer.data(), buffer.size(), 0);
        if (size < 0)
            break;
        if (auto commandLine = DecodeInstanceMessage({buffer.data(), static_cast<std::size_t>(size)}))
            commandLines.push_back(std::move(*commandLine));
    }
    return commandLines;
}

} // namespace Platform
