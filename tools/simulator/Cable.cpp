/*
 * Connects the simulator to MIDI, either by publishing its own ports or by opening those of a
 * named device. Incoming bytes arrive in OnMidiBytes and go through a socket pair to Read, so that
 * the polling thread can wait on a descriptor. Outgoing messages go straight to the driver through
 * Write.
 */
#include "simulator/Cable.h"

#include "platform/midi/MidiClient.h"

#include <sys/socket.h>

#include <algorithm>
#include <stdexcept>

namespace Simulator {
namespace {

using Platform::MidiDirection;

constexpr const char* kControllerName = "Yorvo Lumet";
constexpr std::size_t kLargestDelivery = 64 * 1024;

std::shared_ptr<Platform::MidiClient> OpenClient(const std::string& name)
{
    auto client = Platform::OpenMidiClient(name);
    if (!client)
        throw std::runtime_error("found neither an ALSA sequencer nor a running JACK server");
    return client;
}

Platform::MidiDevice FindDevice(Platform::MidiClient& client, MidiDirection direction, const std::string& name)
{
    const auto devices = client.ListDevices(direction).devices;
    const auto device = std::ranges::find(devices, name, &Platform::MidiDevice::name);
    if (device == devices.end())
        throw std::runtime_error("found no MIDI device named \"" + name + '"');
    return *device;
}

} // namespace

Cable::Cable(const std::optional<std::string>& device) : mIsAttached(device.has_value())
{
    std::array<int, 2> inbox;
    // SOCK_SEQPACKET keeps deliveries apart, so one Read returns exactly one of them. Neither end
    // blocks: the driver's thread is not held up, and Read comes back empty when nothing waits.
    // The pair must exist before an input is opened, since OnMidiBytes writes to it.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, inbox.data()) != 0)
        throw std::runtime_error("cannot create a socket");
    mInboxEntry = Platform::FileDescriptor(inbox[0]);
    mInboxExit = Platform::FileDescriptor(inbox[1]);

    if (device) {
        mClient = OpenClient("lumet-simulator");
        mOutput = mClient->OpenOutput(FindDevice(*mClient, MidiDirection::Output, *device));
        mInput = mClient->OpenInput(FindDevice(*mClient, MidiDirection::Input, *device), *this);
    } else {
        mClient = OpenClient(kControllerName);
        mOutput = mClient->PublishOutput();
        mInput = OpenClient(kControllerName)->PublishInput(*this);
    }
    if (!mInput || !mOutput)
        throw std::runtime_error("cannot open the MIDI ports");
}

bool Cable::IsIntact() const
{
    // Published ports may well have nobody connected, so the connection only counts when attached
    // to a device.
    return mClient->IsAlive() && (!mIsAttached || mInput->IsConnected());
}

void Cable::OnMidiBytes(Platform::MidiBytes bytes)
{
    send(mInboxEntry.GetNumber(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

Bytes Cable::Read()
{
    Bytes bytes(kLargestDelivery);
    const ssize_t count = recv(mInboxExit.GetNumber(), bytes.data(), bytes.size(), 0);
    bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return bytes;
}

void Cable::Write(const std::vector<Bytes>& messages)
{
    std::future<bool> last;
    for (const Bytes& message : messages)
        last = mOutput->Send(message);
    // Without messages there is no future, and waiting on an invalid one is undefined.
    if (last.valid())
        last.wait();
}

} // namespace Simulator
