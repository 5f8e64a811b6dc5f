#pragma once

#include "support/system/WaitUntil.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A program that a test runs beside itself. Its output is kept, however much it writes, and it is ended with this
/// object, or with the thread that started it should the test die.
class ChildProcess {
public:
    /// Changes to the test's own environment; a variable without a value is removed.
    using Environment = std::map<std::string, std::optional<std::string>>;

    /// The first word of `command` is looked up in PATH. A program that cannot be run ends with status 127.
    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {},
                          const std::filesystem::path& workingFolder = {});
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int GetId() const { return mId; }
    bool IsRunning();
    void Signal(int signal);

    /// The exit status (128 plus the number of a fatal signal), or nothing when the program outlasts `limit`.
    std::optional<int> Wait(std::chrono::milliseconds limit = kPatience);
    /// Asks the program to end, kills it if it will not, and gives its exit status.
    int Terminate();

    /// Writes a line to the program's standard input. False when it no longer reads.
    bool WriteLine(std::string_view line);
    void CloseInput();

    /// Waits for the next line of standard output. Nothing when the program ends, or `limit` passes, without one.
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit = kPatience);
    /// Everything written so far to standard output, and to standard error.
    std::string GetOutput() const;
    std::string GetErrors() const;

private:
    int mId = -1;
    int mInput = -1;
    int mOutput = -1;
    int mErrors = -1;
    std::size_t mReadPosition = 0;
    std::optional<int> mStatus;
};

/// The path of one of the project's programs, which are built into the folder of the running test program.
std::filesystem::path BuiltProgram(std::string_view name);

} // namespace Testing
