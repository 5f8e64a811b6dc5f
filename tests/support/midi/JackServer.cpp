#include "support/midi/JackServer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Testing {
namespace {

/// A machine has room for eight servers, and a killed one keeps its place until its name is used again. So all tests
/// take turns at a few names.
constexpr int kNameCount = 6;
constexpr std::chrono::minutes kWaitForTurn(5);

} // namespace

void HideSoundSystems()
{
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("JACK_DEFAULT_SERVER", "lumet-test-none", 1);
}

JackServer::JackServer()
{
    HideSoundSystems();
    int attempt = 0;
    if (!WaitUntil([&] { return TryToStart("lumet-test-" + std::to_string(attempt++ % kNameCount)); }, kWaitForTurn))
        throw std::runtime_error("No JACK server name became free");
}

JackServer::~JackServer()
{
    HideSoundSystems();
}

bool JackServer::TryToStart(const std::string& name)
{
    const std::string lockPath = "/dev/shm/" + name + '-' + std::to_string(getuid()) + ".lock";
    Platform::FileDescriptor lock(open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (flock(lock.GetNumber(), LOCK_EX | LOCK_NB) != 0)
        return false;

    // Synchronous, so that a busy machine delays messages instead of dropping them.
    mProcess.emplace(std::vector<std::string>{"jackd", "-n", name, "-r", "-S", "-t", "500", "-d", "dummy", "-r",
                                              "48000", "-p", "128"},
                     ChildProcess::Environment{{"JACK_NO_AUDIO_RESERVATION", "1"}});
    const auto accepts = [&] {
        return ChildProcess({"jack_lsp", "--server", name}, {{"JACK_NO_START_SERVER", "1"}}).Wait() == 0;
    };
    if (!WaitUntil([&] { return !mProcess->IsRunning() || accepts(); }) || !mProcess->IsRunning()) {
        // The server of a test that has just died may still hold the name.
        const std::string errors = mProcess->GetErrors();
        if (errors.find("already active") == std::string::npos)
            throw std::runtime_error("jackd did not start: " + errors);
        return false;
    }

    mNameLock = std::move(lock);
    setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    return true;
}

} // namespace Testing
