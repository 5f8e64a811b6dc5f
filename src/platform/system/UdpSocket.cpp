#include "platform/system/UdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <memory>

namespace Platform {

std::optional<std::string> ResolveHost(const std::string& host)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, &freeaddrinfo);

    char dotted[INET_ADDRSTRLEN] = {};
    if (getnameinfo(found->ai_addr, found->ai_addrlen, dotted, sizeof dotted, nullptr, 0, NI_NUMERICHOST) != 0)
        return std::nullopt;
    return dotted;
}

std::string OwnHostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return gethostname(name, sizeof name) == 0 ? name : "";
}

UdpSocket::UdpSocket(FileDescriptor socket, std::uint32_t address, std::uint16_t port)
    : mSocket(std::move(socket)), mAddress(address), mPort(port)
{
}

std::optional<UdpSocket> UdpSocket::Open(const std::string& address, std::uint16_t port)
{
    in_addr parsed{};
    FileDescriptor descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!descriptor.IsOpen() || inet_pton(AF_INET, address.c_str(), &parsed) != 1)
        return std::nullopt;
    return UdpSocket(std::move(descriptor), parsed.s_addr, htons(port));
}

void UdpSocket::Send(std::string_view datagram) const
{
    // Not connected: a connected socket would drop the datagram after one that found no listener.
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = mAddress;
    target.sin_port = mPort;
    sendto(mSocket.GetNumber(), datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&target),
           sizeof target);
}

} // namespace Platform
