#include "kioframework/debug/DebugOutput.h"

#include "support/system/WaitUntil.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace Kio {
namespace {

using testing::ElementsAre;

/// Listens on a free port.
class LogListener {
public:
    LogListener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mSocket.GetNumber(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(mSocket.GetNumber(), reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
    }

    int GetPort() const { return mPort; }

    std::vector<std::string> Receive(std::size_t count)
    {
        std::vector<std::string> datagrams;
        pollfd watched{mSocket.GetNumber(), POLLIN, 0};
        while (datagrams.size() < count && poll(&watched, 1, Testing::kPatience.count()) == 1) {
            char buffer[8192];
            datagrams.emplace_back(buffer, recv(watched.fd, buffer, sizeof buffer, 0));
        }
        return datagrams;
    }

private:
    Platform::FileDescriptor mSocket{socket(AF_INET, SOCK_DGRAM, 0)};
    int mPort = 0;
};

TEST(DebugOutputTest, BothWidthsReachStandardErrorUntilTheConsoleIsOpened)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        DebugOutput output;
        output.SetUdpTarget("", 0);
        output.GetStream() << "narrow " << 1.5 << std::endl;
        output.GetWideStream() << L"größe, never flushed";
        output.OpenConsole();
        output.GetStream() << "console ";
        output.GetWideStream() << L"€";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "narrow 1.5\ngröße, never flushed");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "console €");
}

TEST(DebugOutputTest, UdpLogAnnouncesTheLaunchAndCutsLongTextIntoPieces)
{
    LogListener listener;
    DebugOutput output;
    output.SetUdpTarget("localhost", listener.GetPort());
    output.GetStream() << std::string(2500, 'x');
    EXPECT_THAT(listener.Receive(5), ElementsAre("*** APPLICATION Launched on ", "127.0.0.1", "***\n",
                                                 std::string(1023, 'x'), std::string(1023, 'x')));

    output.SetUdpTarget("127.0.0.2", listener.GetPort());
    output.GetStream() << std::flush << std::flush;
    output.GetWideStream() << L"€" << std::endl;
    EXPECT_THAT(listener.Receive(2), ElementsAre(std::string(454, 'x'), "€\n"));
}

} // namespace
} // namespace Kio
