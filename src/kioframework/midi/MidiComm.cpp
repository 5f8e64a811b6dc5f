/*
 * Lists MIDI devices, opens ports by name, sends through them and distributes what they receive.
 * OpenPort matches the name against the devices present and reuses the listed port or makes and
 * lists a new one. Sending runs on the caller's thread, straight to the port. Received messages
 * take the other way: a capture port queues them here, the filters are applied, and the pool's
 * worker distributes them through Run. mOpeningMutex is taken before mMutex, which is held just
 * for brief access to the port list.
 */
#include "kioframework/midi/MidiComm.h"

#include "kioframework/midi/MidiDeviceNames.h"
#include "kioframework/threading/ThreadPool.h"

#include <algorithm>

namespace Kio {

using Platform::MidiDirection;

namespace {

/// With more, messages could overtake each other.
constexpr int kWorkerCount = 1;
constexpr int kQueueThreadPriority = 2;

} // namespace

RCPtr<LMidiComm> LMidiComm::GetInstance()
{
    return MakeRC<LMidiComm>(Platform::GetMidiDriver());
}

LMidiComm::LMidiComm(Platform::MidiDriver& driver, std::chrono::milliseconds sendTimeout)
    : mDriver(driver), mSendTimeout(sendTimeout), mPool(MakeRC<LThreadPool>(kWorkerCount, kQueueThreadPriority))
{
}

LMidiComm::~LMidiComm() = default;

void LMidiComm::Shutdown()
{
    // Stops the pool alone; the ports stay open and listed.
    mPool->Shutdown();
}

// Names

Result LMidiComm::GetCaptureDeviceNames(std::vector<String>& names) const
{
    return GetUniqueDeviceNames(MidiDirection::Input, names);
}

Result LMidiComm::GetRenderDeviceNames(std::vector<String>& names) const
{
    return GetUniqueDeviceNames(MidiDirection::Output, names);
}

Result LMidiComm::GetUniqueDeviceNames(MidiDirection direction, std::vector<String>& names) const
{
    const Platform::MidiDeviceList list = mDriver.ListDevices(direction);
    // The names that were found are handed out even when the result is E_FAIL.
    names = MakeDeviceNamesUnique(GetDeviceNames(list));
    return list.complete ? S_OK : E_FAIL;
}

std::vector<String> LMidiComm::GetCapturePortNames() const
{
    return GetPortNames(MidiDirection::Input);
}

std::vector<String> LMidiComm::GetRenderPortNames() const
{
    return GetPortNames(MidiDirection::Output);
}

std::vector<String> LMidiComm::GetPortNames(MidiDirection direction) const
{
    const std::scoped_lock lock(mMutex);
    std::vector<String> names;
    for (const RCPtr<LMidiPort>& port : mPorts) {
        if (port->GetDirection() == direction)
            names.push_back(port->GetName());
    }
    return names;
}

// Ports

Result LMidiComm::OpenCapturePort(const String& name, RCPtr<LMidiCapturePort>& port)
{
    return OpenPort(MidiDirection::Input, name, port);
}

Result LMidiComm::OpenRenderPort(const String& name, RCPtr<LMidiRenderPort>& port)
{
    return OpenPort(MidiDirection::Output, name, port);
}

// Leaves the result empty on failure. Openings run one after another, so of two threads asking for
// the same device, the second finds the port that the first has listed instead of opening the
// device again.
template <class Port>
Result LMidiComm::OpenPort(MidiDirection direction, const String& name, RCPtr<Port>& result)
{
    result.Reset();
    const std::scoped_lock opening(mOpeningMutex);

    std::vector<String> devices;
    // The result is ignored on purpose of the lookup: an incomplete list may still contain the
    // wanted device.
    GetUniqueDeviceNames(direction, devices);
    const std::vector<std::size_t> matches = MatchDeviceNames(devices, name);
    // Several matches are ambiguous unless the name equals the first in full. With "Piano A" and
    // "Piano B" present, "piano" is refused and "piano b" is accepted. Names that differ in letter
    // case alone can both be equal; the first one is then used.
    if (matches.size() > 1 && !devices[matches.front()].EqualsIgnoreCase(name))
        return E_INVALIDARG;

    // Searched by the device's full name, so that a request for part of it can find the port
    // listed under that name.
    RCPtr<Port> port =
        matches.empty() ? nullptr : RCPtrDynamicCast<Port>(FindPort(direction, devices[matches.front()]));
    if (port) {
        // A listed port may have lost its connection; it is then opened again, and its existing
        // holders keep the same object.
        if (!port->IsConnected() && port->Open() != MidiOpenResult::Opened)
            return E_FAIL;
    } else {
        port = MakeRC<Port>(name, *this);
        // An empty name never opens a new port, whatever it has matched.
        if (name.IsEmpty() || port->Open() != MidiOpenResult::Opened)
            return E_FAIL;
        // Listed after a successful opening, so a port that failed to open does not show up among
        // the names.
        AddPort(*port);
    }
    result = std::move(port);
    return S_OK;
}

RCPtr<LMidiPort> LMidiComm::FindPort(MidiDirection direction, const String& name) const
{
    const std::scoped_lock lock(mMutex);
    const auto port = std::ranges::find_if(mPorts, [&](const RCPtr<LMidiPort>& listed) {
        return listed->GetDirection() == direction && listed->GetName().EqualsIgnoreCase(name);
    });
    // The reference is copied while the mutex is held, so the caller has its own even if the port
    // leaves the list right afterwards.
    return port != mPorts.end() ? *port : nullptr;
}

// The count added here is taken back in RemovePort. Both change it under the same mutex as the
// list, so that entry and count stay in step.
void LMidiComm::AddPort(LMidiPort& port)
{
    const std::scoped_lock lock(mMutex);
    mPorts.emplace_back(&port);
    port.AddToRefCount(1);
}

void LMidiComm::RemovePort(LMidiPort& port)
{
    const std::scoped_lock lock(mMutex);
    const auto listed = std::find(mPorts.begin(), mPorts.end(), &port);
    // A port that was not listed got no extra count, so there is nothing to take back; this also
    // makes a second removal harmless to the count.
    if (listed == mPorts.end())
        return;
    port.AddToRefCount(-1);
    mPorts.erase(listed);
}

// Sending

Result LMidiComm::SendData(const RCPtr<LMidiRenderPort>& port, const ConstRCPtr<LIBuffer>& message)
{
    // Checked before the buffer is dereferenced; a missing port and an empty message are left to
    // SendToPort.
    if (!message)
        return E_INVALIDARG;
    return SendToPort(port, {static_cast<const std::uint8_t*>(message->GetData()), message->GetSize()});
}

Result LMidiComm::SendBuffer(const RCPtr<LMidiRenderPort>& port, const MidiByteArray& message)
{
    return SendToPort(port, {message.GetData(), message.GetCount()});
}

Result LMidiComm::SendToPort(const RCPtr<LMidiRenderPort>& port, MidiBytes message)
{
    if (!port || message.empty())
        return E_INVALIDARG;

    const std::uint8_t status = message.front();
    // A SysEx piece is sent whole, any other message up to the length its status calls for. The
    // bytes 90 3C 40 00 are sent as the first three and give 3; 90 3C is too short and gives
    // E_INVALIDARG.
    const std::size_t length = Platform::BeginsSysExPiece(status) ? message.size() : GetShortMessageLength(status);
    if (length > message.size())
        return E_INVALIDARG;
    return port->Send(message.first(length), mSendTimeout) ? static_cast<Result>(length) : E_FAIL;
}

// The status byte is counted too: a note-on (0x90) has 3 bytes, a program change (0xC0) has 2.
std::size_t LMidiComm::GetShortMessageLength(std::uint8_t status)
{
    using namespace Platform::MidiStatus;
    if (status == kSysExStart || status == kSysExEnd)
        return 0;
    // The standard leaves these two undefined; they are sent with one data byte.
    if (status > kSongSelect && status < kTuneRequest)
        return 2;
    return Platform::GetMidiMessageLength(status);
}

// Receiving

void LMidiComm::QueueCapturedData(RCPtr<LMidiCaptureNotificationData> data)
{
    // The reference taken here is never the last: the calling port holds one until the driver's call has returned.
    if (Accepts(data->GetBytes()))
        mPool->QueueWork(this, std::move(data));
}

// Called by the pool's worker with the message that QueueCapturedData queued. Subscribers
// therefore run on that thread, and a slow one delays the messages behind it.
Result LMidiComm::Run(const RCPtr<LRefCountedObject>& capturedData)
{
    return Distribute(NID_MIDI_DATA_CAPTURED, capturedData);
}

} // namespace Kio
