// Any bytes as a message to the running instance, sent to its socket as a later start sends one. The instance takes
// only a message that a start could have sent, and then the command line in it, which becomes the text it hands on.

#include "fuzz/FuzzCheck.h"
#include "kioframework/utilities/storage/String.h"
#include "platform/system/InstanceMessage.h"
#include "platform/system/SingleInstance.h"
#include "support/system/TemporaryFolder.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

using namespace Testing;

namespace {

constexpr const char* kProgramName = "fuzzed-editor";
/// Twice the longest message, and well within what one datagram of the socket can carry.
constexpr std::size_t kLongestSent = 2 * Platform::kMaxInstanceMessageSize;

void Send(const std::filesystem::path& socketPath, std::span<const std::uint8_t> message)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    Require(sender >= 0, "A socket can be made");
    const ssize_t sent =
        sendto(sender, message.data(), message.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(sender);
    Require(sent == static_cast<ssize_t>(message.size()), "The message reaches the first instance");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    static Platform::SingleInstance first(kProgramName, folder.GetPath());
    Require(first.IsFirst() && first.GetDescriptor() >= 0, "The first instance listens");

    const std::span message(data, std::min(size, kLongestSent));
    Send(folder / kProgramName / "socket", message);
    const std::vector<std::string> commandLines = first.ReceiveCommandLines();
    Require(commandLines.size() <= 1, "One message gives at most one command line");
    Require(first.ReceiveCommandLines().empty(), "A message is taken once");
    if (commandLines.empty())
        return 0;

    const std::string& commandLine = commandLines.front();
    Require(Platform::EncodeInstanceMessage(commandLine) == std::vector(message.begin(), message.end()),
            "Only a message that a start could have sent is taken");
    const std::string text(Kio::String(commandLine).GetNarrow().GetView());
    Require(commandLine.starts_with(text), "The text handed on is the command line, or its start before a bad byte");
    if (std::ranges::all_of(commandLine, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        Require(text == commandLine, "A command line in ASCII is handed on whole");
    return 0;
}
