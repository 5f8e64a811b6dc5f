/*
 * Follows text written to the narrow and wide debug streams to the place where it comes out:
 * standard error, then standard output once the console is opened, or datagrams caught by a local
 * listener. Both streams share one target and keep their order, which the expected texts check.
 */
#include "kioframework/debug/DebugOutput.h"

#include "support/system/LogListener.h"

#include <gmock/gmock.h>

namespace Kio {
namespace {

using testing::ElementsAre;
using Testing::LogListener;

TEST(DebugOutputTest, BothWidthsReachStandardErrorUntilTheConsoleIsOpened)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        DebugOutput output;
        output.SetUdpTarget("", 0);
        output.GetStream() << "narrow " << 1.5 << std::endl;
        output.GetWideStream() << L"größe, never flushed";
        // Text not flushed before this call still belongs to standard error.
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
    // Of the 2500 characters, 2 x 1023 have gone out and 454 are still held, so they go to the new
    // target. The second flush has nothing left and sends no empty datagram.
    output.GetStream() << std::flush << std::flush;
    output.GetWideStream() << L"€" << std::endl;
    EXPECT_THAT(listener.Receive(2), ElementsAre(std::string(454, 'x'), "€\n"));
}

} // namespace
} // namespace Kio
