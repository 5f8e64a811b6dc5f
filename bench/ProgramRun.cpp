/*
 * Starts a program on a virtual desktop and measures it from outside, through the screen and the
 * files that Linux keeps under /proc. RunProgram waits for the picture to settle, may then watch
 * the program idle, reads its peak memory and ends it. The figures from /proc have to be read
 * while the process still runs. Runs must follow one another, since the screen is watched as a
 * whole.
 */
#include "ProgramRun.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bench {
namespace {

using namespace std::chrono_literals;

/// How long a picture must stand still to count as the last one.
constexpr auto kQuiet = 1500ms;
constexpr auto kStartLimit = 60s;
constexpr double kKiBPerMiB = 1024;

std::filesystem::path ProcessFile(int process, const std::string& name)
{
    return std::filesystem::path("/proc") / std::to_string(process) / name;
}

/// The number after "key" in a file of lines "key: value" or "key value".
long ReadField(const std::filesystem::path& file, const std::string& key)
{
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // The rest of the line goes to stol, which skips blanks and stops at a unit: "VmHWM:
        // 51200 kB" gives 51200.
        if (line.starts_with(key))
            return std::stol(line.substr(key.size()));
    }
    throw std::runtime_error("No " + key + " in " + file.string());
}

/// The processor time that all of the process's threads have had.
std::chrono::nanoseconds GetProcessorTime(int process)
{
    std::chrono::nanoseconds total{};
    for (const auto& thread : std::filesystem::directory_iterator(ProcessFile(process, "task"))) {
        std::ifstream stream(thread.path() / "schedstat");
        long long nanoseconds = 0;
        // The first number is the thread's time on a processor in nanoseconds. A thread that ended
        // since the listing cannot be read and adds nothing.
        if (stream >> nanoseconds)
            total += std::chrono::nanoseconds(nanoseconds);
    }
    return total;
}

bool ShowsWindow(const Testing::VirtualDesktop& desktop, int process)
{
    return desktop.TryRun({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(process)}).has_value();
}

ProgramRun::Idle WatchIdle(ScreenWatcher& screen, int process, std::chrono::seconds duration)
{
    const long writesBefore = ReadField(ProcessFile(process, "io"), "syscw:");
    const std::chrono::nanoseconds timeBefore = GetProcessorTime(process);
    const auto start = ScreenWatcher::Clock::now();

    ProgramRun::Idle idle;
    idle.screenChanges = screen.CountChanges(duration);
    // Divides by the time that really passed, not the time asked for: 0.05 s of processor time in
    // 10 s is a share of 0.005.
    const std::chrono::duration<double> wall = ScreenWatcher::Clock::now() - start;
    const std::chrono::duration<double> used = GetProcessorTime(process) - timeBefore;
    idle.coreShare = used / wall;
    idle.writes = ReadField(ProcessFile(process, "io"), "syscw:") - writesBefore;
    return idle;
}

} // namespace

ProgramRun RunProgram(const Testing::VirtualDesktop& desktop, ScreenWatcher& screen, std::vector<std::string> command,
                      std::optional<std::chrono::seconds> idle)
{
    // Copied for the error message, as the command is moved away below.
    const std::string name = command.front();
    // Taken before the process is created, so that launching it counts as part of the start.
    const auto start = ScreenWatcher::Clock::now();
    Testing::ChildProcess program(std::move(command), desktop.GetEnvironment());
    const int process = program.GetId();

    ProgramRun run;
    // The condition is also met when the program has ended, so a crash shows up in the check below
    // without waiting out the limit.
    run.firstFrame = screen.WaitForLastPicture(
        start, kQuiet, [&] { return !program.IsRunning() || ShowsWindow(desktop, process); }, kStartLimit);
    if (!program.IsRunning())
        throw std::runtime_error(name + " ended early: " + program.GetErrors());
    if (idle)
        run.idle = WatchIdle(screen, process, *idle);
    // VmHWM is the kernel's high-water mark in units of 1024 bytes, so 51200 becomes 50 MiB.
    run.peakMiB = static_cast<double>(ReadField(ProcessFile(process, "status"), "VmHWM:")) / kKiBPerMiB;

    program.Terminate();
    // The next start should find the screen empty again.
    screen.WaitForLastPicture(
        ScreenWatcher::Clock::now(), kQuiet, [] { return true; }, kStartLimit);
    return run;
}

} // namespace Bench
