/*
 * Checks where a line of diagnostics goes for a given command line: to standard output, to
 * standard error or over a connection to a listener. PrintWith applies the options to a new
 * output, writes one word and returns what both streams caught.
 */
#include "ui/DebugSwitch.h"

#include "kioframework/debug/DebugOutput.h"
#include "support/system/LogListener.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

/// What a line of diagnostics leaves on standard output and on standard error.
std::pair<std::string, std::string> PrintWith(const std::string& options)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // The inner scope ends the output before the captured text is read, so whatever it writes
        // while closing is included.
        Kio::DebugOutput output;
        ApplyDebugSwitch("lumet-editor " + options, output);
        output.GetStream() << "text";
    }
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(DebugSwitchTest, DiagnosticsGoWhereTheCommandLineSays)
{
    using Printed = std::pair<std::string, std::string>;
    EXPECT_EQ(PrintWith("-debug_Console -other"), Printed("text", ""));
    for (const char* withoutEffect : {"", "-DEBUG_CONSOLE:", "-DEBUG_CONSOLE:7", "-DEBUG_CONSOLE:7 -other:1"})
        EXPECT_EQ(PrintWith(withoutEffect), Printed("", "text")) << withoutEffect;

    for (const char* ending : {"", ":", ":127.0.0.1", ":127.0.0.1 -other", " -other:127.0.0.2"}) {
        LogListener listener;
        // With a port, neither stream may get the text.
        EXPECT_EQ(PrintWith("-debug_console:" + std::to_string(listener.GetPort()) + ending), Printed()) << ending;
        EXPECT_THAT(listener.Receive(1), testing::ElementsAre(testing::HasSubstr("APPLICATION Launched"))) << ending;
    }
}

} // namespace
} // namespace Testing
