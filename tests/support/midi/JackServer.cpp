#include "support/midi/JackServer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Testing {
namespace {

/// Always the same: a killed server keeps one of the machine's eight places until its name is used again.
constexpr const char* kServerName = "lumet-test";

Platform::FileDescriptor WaitForTurn()
{
    const std::string path = std::string("/dev/shm/") + kServerName + '-' + std::to_string(getuid()) + ".lock";
    Platform::FileDescriptor lock(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (flock(lock.GetNumber(), LOCK_EX) != 0)
        throw std::runtime_error("Cannot lock " + path);
    return lock;
}

bool AcceptsClients()
{
    return ChildProcess({"jack_lsp", "--server", kServerName}, {{"JACK_NO_START_SERVER", "1"}}).Wait() == 0;
}

} // namespace

void HideSoundSystems()
{
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("JACK_DEFAULT_SERVER", "lumet-test-none", 1);
}

JackServer::JackServer() : mTurn(WaitForTurn())
{
    HideSoundSystems();
    if (!WaitUntil([] { return !AcceptsClients(); }))
        throw std::runtime_error("The JACK server of an earlier test is still running");

    // Synchronous, so that a busy machine delays messages instead of dropping them.
    mProcess.emplace(std::vector<std::string>{"jackd", "-n", kServerName, "-r", "-S", "-t", "500", "-d", "dummy", "-r",
                                              "48000", "-p", "128"},
                     ChildProcess::Environment{{"JACK_NO_AUDIO_RESERVATION", "1"}});
    if (!WaitUntil([this] { return !mProcess->IsRunning() || AcceptsClients(); }) || !mProcess->IsRunning())
        throw std::runtime_error("jackd did not start: " + mProcess->GetErrors());
    setenv("JACK_DEFAULT_SERVER", kServerName, 1);
}

JackServer::~JackServer()
{
    HideSoundSystems();
}

} // namespace Testing
