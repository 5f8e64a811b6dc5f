#include "simulator/Cable.h"
#include "simulator/Controller.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace Simulator {
namespace {

constexpr int kUsageStatus = 2;
/// How often the simulator looks after late replies and its cable while nothing arrives.
constexpr int kTickMilliseconds = 50;

constexpr const char* kUsage = R"(usage: lumet-simulator [--attach DEVICE]

Stands in for a Yorvo Lumet until it is interrupted. It offers MIDI ports of that name on the ALSA sequencer, or
on JACK where there is no sequencer. With --attach it talks through the ports of an existing device instead.

It prints "ready" once it can be reached, and then a line for each transfer. Commands on standard input:
)";

/// Must come before any thread is started, since threads inherit the blocked signals.
Platform::FileDescriptor WatchForStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, number);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return Platform::FileDescriptor(signalfd(-1, &signals, SFD_CLOEXEC));
}

/// Carries out the whole lines that have been typed and keeps the rest. False at the end of the input.
bool ObeyCommands(Controller& controller, std::string& typed)
{
    std::array<char, 256> block;
    const ssize_t count = read(STDIN_FILENO, block.data(), block.size());
    if (count <= 0)
        return false;

    typed.append(block.data(), static_cast<std::size_t>(count));
    for (auto end = typed.find('\n'); end != std::string::npos; end = typed.find('\n')) {
        controller.Obey(typed.substr(0, end));
        typed.erase(0, end + 1);
    }
    return true;
}

void Run(const std::optional<std::string>& device)
{
    const Platform::FileDescriptor stopSignals = WatchForStopSignals();
    // In the background of a terminal, reading should fail instead of stopping the program.
    std::signal(SIGTTIN, SIG_IGN);

    Cable cable(device);
    Controller controller([&](const std::vector<Bytes>& messages) { cable.Write(messages); }, std::cout);
    std::cout << "ready" << std::endl;

    std::array sources{pollfd{stopSignals.GetNumber(), POLLIN, 0}, pollfd{cable.GetDescriptor(), POLLIN, 0},
                       pollfd{STDIN_FILENO, POLLIN, 0}};
    auto& [stop, midi, commands] = sources;
    std::string typed;
    while (stop.revents == 0) {
        if (poll(sources.data(), sources.size(), kTickMilliseconds) == 0 && !cable.IsIntact())
            throw std::runtime_error("lost the MIDI connection");
        // What has arrived comes first, so that a command sees its effect.
        if (midi.revents != 0)
            controller.Receive(cable.Read());
        else if (commands.revents != 0 && !ObeyCommands(controller, typed))
            commands.fd = -1;
        controller.SendDueReplies();
    }
}

} // namespace
} // namespace Simulator

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool attach = arguments.size() == 2 && arguments.front() == "--attach";
    if (!attach && !arguments.empty()) {
        const bool askedForHelp = arguments.front() == "--help";
        (askedForHelp ? std::cout : std::cerr) << Simulator::kUsage << Simulator::Controller::kCommandHelp;
        return askedForHelp ? EXIT_SUCCESS : Simulator::kUsageStatus;
    }

    try {
        Simulator::Run(attach ? std::optional(arguments.back()) : std::nullopt);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lumet-simulator: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
