#include "support/midi/JackServer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace Testing {
namespace {

/// Always the same: a killed server keeps one of the machine's eight places until its name is used again.
constexpr const char* kServerName = "lumet-test";
constexpr const char* kSharedFolder = "/dev/shm/";

Platform::FileDescriptor WaitForTurn()
{
    const std::string path = std::string(kSharedFolder) + kServerName + '-' + std::to_string(getuid()) + ".lock";
    Platform::FileDescriptor lock(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (flock(lock.GetNumber(), LOCK_EX) != 0)
        throw std::runtime_error("Cannot lock " + path);
    return lock;
}

/// A client that outlives its server goes on waiting at its semaphore, and would take the wake-ups meant for the next
/// server's client of the same name.
void RemoveOldSemaphores()
{
    const std::string prefix = "jack_sem." + std::to_string(getuid()) + '_' + kServerName + '_';
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(kSharedFolder)) {
        if (entry.path().filename().string().starts_with(prefix))
            std::filesystem::remove(entry, ignored);
    }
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
    RemoveOldSemaphores();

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
    if (testing::Test::HasFailure())
        std::cerr << "jackd reported:\n" << mProcess->GetErrors();
    HideSoundSystems();
}

} // namespace Testing
