#pragma once

#include "platform/system/FileDescriptor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The first IPv4 address of a host, in dotted form; nothing when the name does not resolve.
std::optional<std::string> ResolveHost(const std::string& host);

/// This machine's name; empty when it has none.
std::string OwnHostName();

/// Sends datagrams to one IPv4 address and port.
class UdpSocket {
public:
    /// Nothing when the address is not in dotted form or the system gives no socket.
    static std::optional<UdpSocket> Open(const std::string& address, std::uint16_t port);

    /// Sends one datagram without waiting. Whether it arrives is not known.
    void Send(std::string_view datagram) const;

private:
    UdpSocket(FileDescriptor socket, std::uint32_t address, std::uint16_t port);

    FileDescriptor mSocket;
    std::uint32_t mAddress; ///< In network byte order, like the port.
    std::uint16_t mPort;
};

} // namespace Platform
