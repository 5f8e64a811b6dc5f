#pragma once

#include <string_view>

namespace Kio {
class DebugOutput;
}

/// Directs the diagnostics as the command line asks, in any letter case:
///
///     -DEBUG_CONSOLE                 to the console
///     -DEBUG_CONSOLE:port[:host]     to a UDP listener; the port has at least two digits
void ApplyDebugSwitch(std::string_view commandLine, Kio::DebugOutput& output);
