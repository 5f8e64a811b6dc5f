/*
 * Opens a UDP socket on the loopback address when constructed and hands out the datagrams that
 * arrive there, one string each, in the order they are received.
 */
#pragma once

#include "platform/system/FileDescriptor.h"
#include "support/system/WaitUntil.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace Testing {

/// Receives the UDP debug log, on a free port.
class LogListener {
public:
    LogListener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still zero here, which lets the system pick a free one; getsockname then
        // reads back which it was.
        EXPECT_EQ(bind(mSocket.GetNumber(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(mSocket.GetNumber(), reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
    }

    int GetPort() const { return mPort; }

    std::vector<std::string> Receive(std::size_t count)
    {
        std::vector<std::string> datagrams;
        pollfd watched{mSocket.GetNumber(), POLLIN, 0};
        // The patience starts anew for each datagram. If only two of three arrive, those two are
        // returned after the third wait runs out; datagrams beyond `count` stay queued for the
        // next call.
        while (datagrams.size() < count && poll(&watched, 1, kPatience.count()) == 1) {
            char buffer[8192];
            datagrams.emplace_back(buffer, recv(watched.fd, buffer, sizeof buffer, 0));
        }
        return datagrams;
    }

private:
    Platform::FileDescriptor mSocket{socket(AF_INET, SOCK_DGRAM, 0)};
    int mPort = 0;
};

} // namespace Testing
