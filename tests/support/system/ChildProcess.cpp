/*
 * Starts a program by fork and exec, feeds its standard input through a socket, and collects its
 * output in two memory files that stay readable after it has ended. IsRunning is the one place
 * that reaps the child and records its status; Signal, Wait, Terminate and ReadLine all depend on
 * it. ReadLine moves a position of its own, so GetOutput still returns the whole text afterwards.
 */
#include "support/system/ChildProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>

namespace Testing {
namespace {

constexpr int kCannotRunStatus = 127;
constexpr int kSignalStatusBase = 128;

int Checked(int result, const char* call)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

/// Output goes to a file in memory, since a pipe that nobody reads would stall the program.
int CreateOutputFile()
{
    const int file = Checked(memfd_create("output", MFD_CLOEXEC), "memfd_create");
    Checked(fcntl(file, F_SETFL, O_APPEND), "fcntl");
    return file;
}

std::string ReadFrom(int file, std::size_t position)
{
    std::string text;
    std::array<char, 4096> block;
    while (true) {
        // The child's descriptor shares this file's offset, and pread leaves that offset alone.
        const ssize_t count = pread(file, block.data(), block.size(), static_cast<off_t>(position + text.size()));
        if (count <= 0)
            return text;
        text.append(block.data(), static_cast<std::size_t>(count));
    }
}

std::vector<std::string> MergeEnvironment(const ChildProcess::Environment& changes)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // A variable named in the changes is dropped here even if it gets a new value, so that it
        // does not appear twice. An empty value is still a value and gives "NAME=".
        if (!changes.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            variables.push_back(name + '=' + *value);
    }
    return variables;
}

std::vector<char*> ToPointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment,
                           const std::filesystem::path& workingFolder)
    : mOutput(CreateOutputFile()), mErrors(CreateOutputFile())
{
    // Everything is allocated before the fork: another thread may hold the allocator's lock at that moment.
    std::vector<std::string> variables = MergeEnvironment(environment);
    // The pointers refer into the strings, so `variables` and `command` must not change before the
    // exec.
    const std::vector<char*> variablePointers = ToPointers(variables);
    const std::vector<char*> arguments = ToPointers(command);

    // A socket rather than a pipe, so that writing to a program that has ended raises no signal.
    std::array<int, 2> input;
    Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input.data()), "socketpair");
    mInput = input[0];

    mId = Checked(fork(), "fork");
    if (mId == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Copies made by dup2 stay open across the exec, while the originals are marked
        // close-on-exec.
        dup2(input[1], STDIN_FILENO);
        dup2(mOutput, STDOUT_FILENO);
        dup2(mErrors, STDERR_FILENO);
        // The exec returns only when it fails. It searches the PATH of the test itself, not one
        // given in `environment`.
        if (workingFolder.empty() || chdir(workingFolder.c_str()) == 0)
            execvpe(arguments.front(), arguments.data(), variablePointers.data());
        // Unlike exit, _exit runs no exit handlers and flushes no buffers that were copied from
        // the test process.
        _exit(kCannotRunStatus);
    }
    // While this copy stayed open, a write after the program's end would not fail.
    close(input[1]);
}

ChildProcess::~ChildProcess()
{
    Terminate();
    CloseInput();
    close(mOutput);
    close(mErrors);
}

bool ChildProcess::IsRunning()
{
    int status = 0;
    // A child can be reaped only once, so the status is kept and waitpid is not called again after
    // that. An exit with 3 gives 3; death by SIGKILL, which is 9, gives 128 + 9 = 137.
    if (!mStatus && waitpid(mId, &status, WNOHANG) == mId)
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
    return !mStatus;
}

void ChildProcess::Signal(int signal)
{
    if (IsRunning())
        kill(mId, signal);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit)
{
    return WaitUntil([this] { return !IsRunning(); }, limit) ? mStatus : std::nullopt;
}

int ChildProcess::Terminate()
{
    constexpr std::chrono::seconds kTimeToEnd(10);

    Signal(SIGTERM);
    // A program that has already ended gets no signal, and its recorded status is returned at
    // once.
    while (!Wait(kTimeToEnd))
        Signal(SIGKILL);
    return *mStatus;
}

bool ChildProcess::WriteLine(std::string_view line)
{
    const std::string text = std::string(line) + '\n';
    // True means that the socket took the whole line, not that the program has read it.
    return send(mInput, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
}

void ChildProcess::CloseInput()
{
    if (mInput >= 0)
        close(mInput);
    // The destructor closes the input again, and by then the old number may belong to another
    // file.
    mInput = -1;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds limit)
{
    std::string unread;
    const auto hasLineOrEnded = [&] {
        // This has to come before the read. In the other order, a last line written between the
        // read and the check would be missed.
        const bool ended = !IsRunning();
        unread = ReadFrom(mOutput, mReadPosition);
        return ended || unread.find('\n') != std::string::npos;
    };
    const std::size_t length = WaitUntil(hasLineOrEnded, limit) ? unread.find('\n') : std::string::npos;
    if (length == std::string::npos)
        return std::nullopt;
    // With "ab\ncd" unread at position 0, the length is 2, "ab" is returned and the position
    // becomes 3. The "cd" is held back until a newline follows it.
    mReadPosition += length + 1;
    return unread.substr(0, length);
}

std::string ChildProcess::GetOutput() const
{
    return ReadFrom(mOutput, 0);
}

std::string ChildProcess::GetErrors() const
{
    return ReadFrom(mErrors, 0);
}

std::filesystem::path BuiltProgram(std::string_view name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

} // namespace Testing
