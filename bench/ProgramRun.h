#pragma once

#include "ScreenWatcher.h"
#include "support/ui/VirtualDesktop.h"

#include <optional>

namespace Bench {

/// What one start of a program on a virtual desktop showed from outside.
struct ProgramRun {
    std::chrono::duration<double, std::milli> firstFrame{}; ///< From starting the process to its first complete frame.
    double peakMiB = 0;                                     ///< The most resident memory, up to the end of the run.

    struct Idle {
        double coreShare = 0;  ///< Processor time over wall time.
        int screenChanges = 0; ///< Seen on the screen.
        long writes = 0;       ///< System calls that wrote anything, to the X server or elsewhere.
    };
    std::optional<Idle> idle;
};

/// Runs `command` on the desktop, which must show nothing else, until its picture stands still, then leaves it alone
/// for `idle` if given, and ends it.
ProgramRun RunProgram(const Testing::VirtualDesktop& desktop, ScreenWatcher& screen, std::vector<std::string> command,
                      std::optional<std::chrono::seconds> idle = std::nullopt);

} // namespace Bench
