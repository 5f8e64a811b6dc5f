/*
 * Finds the debug switch in an upper-case copy of the command line and points the diagnostics at a
 * UDP listener or the console.
 */
#include "ui/DebugSwitch.h"

#include "kioframework/debug/DebugOutput.h"
#include "kioframework/utilities/storage/String.h"

using namespace Kio;

namespace {

constexpr std::string_view kConsoleSwitch = "-DEBUG_CONSOLE";
constexpr std::string_view kUdpSwitch = "-DEBUG_CONSOLE:";
constexpr std::size_t kShortestPort = 2;

/// `target` is "port" or "port:host".
void SetUdpTarget(std::string_view target, DebugOutput& output)
{
    const std::string_view port = target.substr(0, target.find(':'));
    // For "9000:HOST" the host starts at 5. For "9000" the minimum gives 4, the end, and so an
    // empty host; 5 would make substr throw.
    const std::string_view host = target.substr(std::min(port.size() + 1, target.size()));
    if (port.size() >= kShortestPort)
        output.SetUdpTarget(host, NarrowString(port).ToInt());
}

} // namespace

void ApplyDebugSwitch(std::string_view commandLine, DebugOutput& output)
{
    const NarrowString upperCase = NarrowString(commandLine).ToUpper();
    // Tested first, because the console switch is also found within this one.
    if (const int start = upperCase.Find(kUdpSwitch); start != kNotFound) {
        const std::string_view rest = upperCase.GetView().substr(static_cast<std::size_t>(start) + kUdpSwitch.size());
        SetUdpTarget(rest.substr(0, rest.find(' ')), output);
    } else if (upperCase.Contains(kConsoleSwitch)) {
        output.OpenConsole();
    }
}
