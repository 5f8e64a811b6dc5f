#include "engine/MidiManager.h"

#include "engine/RootModuleEngine.h"
#include "kioframework/midi/MidiComm.h"
#include "kioframework/objectbase/Exception.h"

#include <algorithm>

namespace Kio {

using MidiManagerTransferResult::kFailed;
using MidiManagerTransferResult::kNoReply;
using Platform::MidiStatus::kSysExEnd;
using Platform::MidiStatus::kSysExStart;

namespace {

constexpr const wchar_t* kDeviceName = L"Yorvo Lumet";
constexpr int kReplyTimeoutMs = 1000;

// A message is: start byte, maker, device, model, command, two further bytes, slot, values (if any), end byte.
constexpr std::uint8_t kMaker = 0x47;
constexpr std::uint8_t kAnyDevice = 0x7F;
constexpr std::uint8_t kReplyingDevice = 0x00;
constexpr std::uint8_t kModel = 0x44;
constexpr std::uint8_t kSendCommand = 0x64;
constexpr std::uint8_t kRequestCommand = 0x66;
constexpr std::uint8_t kReplyCommand = 0x67;

// The two further bytes read as the length of what follows. In a send they are not, but the controller expects them so.
using Header = std::array<std::uint8_t, 6>;
constexpr Header kRequestHeader{kMaker, kAnyDevice, kModel, kRequestCommand, 0x00, 0x01};
constexpr Header kSendHeader{kMaker, kAnyDevice, kModel, kSendCommand, 0x00, 0x63};
constexpr Header kReplyHeader{kMaker, kReplyingDevice, kModel, kReplyCommand, 0x00, 0x47};

constexpr std::size_t kValuesPosition = 1 + Header().size() + 1;
constexpr std::size_t kReplyLength = kValuesPosition + ParameterMap::kValueByteCount + 1;

/// The MIDI standard's universal identity request.
constexpr std::array<std::uint8_t, 6> kIdentityRequest{kSysExStart, 0x7E, kAnyDevice, 0x06, 0x01, kSysExEnd};

MidiByteArray Address(const Header& header, std::uint8_t slot)
{
    MidiByteArray bytes(header);
    bytes.Add(slot);
    return bytes;
}

bool WriteToEngine(MidiBytes valueBytes)
{
    std::array<Variant, ParameterMap::kParamCount> values;
    for (std::int32_t id = 0; id < ParameterMap::kParamCount; ++id) {
        const std::size_t width = ParameterMap::GetWidth(id);
        values[id] = Variant::FromBlob(valueBytes.first(width));
        valueBytes = valueBytes.subspan(width);
    }
    const auto engine = LRootModuleEngine::GetInstance();
    return engine && engine->WriteFavorite(values);
}

} // namespace

/// One exchange with the controller. However it ends, its ports are closed and no handler runs any more.
class LMidiManager::Operation {
public:
    explicit Operation(LMidiManager& manager)
        : mManager(manager), mArePortsAvailable(manager.OpenPorts(kDeviceName, kDeviceName))
    {
    }

    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    ~Operation() { EndInput(); }

    bool ArePortsAvailable() const { return mArePortsAvailable; }
    const RCPtr<LMidiRenderPort>& GetOutput() const { return mOutput; }

    Result OpenOutput() { return mManager.mComm->OpenRenderPort(kDeviceName, mOutput); }

    /// Opens both ports and listens for `reply`. The result is that of opening the input.
    Result BeginRequest(TrafficLight& reply)
    {
        OpenOutput();
        const Result opened = mManager.mComm->OpenCapturePort(kDeviceName, mInput);
        ThrowIfFailed(mManager.Listen());
        reply.Reset();
        return opened;
    }

    /// Afterwards the reply events can no longer change.
    void EndRequest()
    {
        EndInput();
        ThrowIfFailed(mManager.Unsubscribe(mManager.mComm, NID_MIDI_DATA_CAPTURED));
    }

private:
    void EndInput()
    {
        mManager.mIsAwaitingPreset = false;
        mInput.Reset();
        mManager.mComm->Shutdown();
    }

    LMidiManager& mManager;
    const bool mArePortsAvailable;
    RCPtr<LMidiRenderPort> mOutput;
    RCPtr<LMidiCapturePort> mInput;
};

RCPtr<LMidiManager> LMidiManager::Create()
{
    return MakeRC<LMidiManager>();
}

LMidiManager::LMidiManager() : mComm(LMidiComm::GetInstance()) {}

LMidiManager::~LMidiManager() = default;

Result LMidiManager::Detach()
{
    mComm->Shutdown();
    return LNotificationClient::Detach();
}

// Transfers

Result LMidiManager::SendPresetToMidiDevice(std::uint8_t slot)
{
    Operation operation(*this);
    if (slot > kLastSlot || !operation.ArePortsAvailable() || Failed(operation.OpenOutput()))
        return kFailed;

    const auto engine = LRootModuleEngine::GetInstance();
    const Array<ParamValue> favorite = engine ? engine->ReadValidFavorite() : Array<ParamValue>();
    if (favorite.IsEmpty())
        return kFailed;

    MidiByteArray message = BuildPresetSendHeader(slot);
    for (const ParamValue& parameter : favorite) {
        for (const std::uint8_t byte : parameter.value.GetBytes())
            message.Add(byte);
    }
    const Result sent = SendSysEx(std::move(message), operation.GetOutput());
    return Failed(sent) ? kFailed : sent;
}

Result LMidiManager::GetPresetFromMidiDevice(std::uint8_t slot)
{
    Operation operation(*this);
    if (slot > kLastSlot || !operation.ArePortsAvailable())
        return kFailed;

    operation.BeginRequest(mPresetReply);
    mIsAwaitingPreset = true;
    const bool wasSent = Succeeded(SendSysEx(BuildPresetRequest(slot), operation.GetOutput()));
    if (wasSent)
        mPresetReply.Wait(kReplyTimeoutMs);
    operation.EndRequest();

    // Only now is the outcome certain: a reply that came at the last moment has been applied whole.
    if (mPresetReply.IsSet())
        return mWasPresetApplied ? S_OK : kFailed;
    return wasSent ? kNoReply : kFailed;
}

void LMidiManager::OnMidiDataCaptured(const RCPtr<LNotificationDistributor>& sender,
                                      const RCPtr<LNotification>& notification)
{
    const auto* data = notification->GetParameterAs<LMidiCaptureNotificationData>();
    if (sender != mComm || !data || !IsPresetReply(data->GetBytes()) || !mIsAwaitingPreset.exchange(false))
        return;

    mWasPresetApplied = WriteToEngine(data->GetBytes().subspan(kValuesPosition));
    mPresetReply.Set();
}

// Other exchanges

Result LMidiManager::OpenOutputPort()
{
    Operation operation(*this);
    return operation.ArePortsAvailable() ? operation.OpenOutput() : kFailed;
}

Result LMidiManager::RequestNonPresetParameterFromDevice()
{
    Operation operation(*this);
    if (!operation.ArePortsAvailable())
        return E_FAIL;

    const Result opened = operation.BeginRequest(mParameterReply);
    operation.EndRequest();
    return opened;
}

Result LMidiManager::SendMidiData(const MidiByteArray& message)
{
    Operation operation(*this);
    const Result opened = operation.ArePortsAvailable() ? operation.OpenOutput() : kFailed;
    return Failed(opened) ? opened : mComm->SendBuffer(operation.GetOutput(), message);
}

bool LMidiManager::ArePortsAvailable()
{
    return Operation(*this).ArePortsAvailable();
}

bool LMidiManager::IsDeviceFirmwareVersionUseable()
{
    Operation operation(*this);
    if (!operation.ArePortsAvailable() || Failed(operation.BeginRequest(mIdentityReply)))
        return false;

    const bool isUseable =
        Succeeded(SendIdentityRequest(operation.GetOutput())) && mIdentityReply.Wait(kReplyTimeoutMs);
    operation.EndRequest();
    return isUseable;
}

Result LMidiManager::SendIdentityRequest(const RCPtr<LMidiRenderPort>& port)
{
    return port ? SendSysEx(MidiByteArray(kIdentityRequest), port) : E_FAIL;
}

// Ports and messages

bool LMidiManager::OpenPorts(const String& inputName, const String& outputName)
{
    mComm->Shutdown();
    Unsubscribe(mComm, NID_MIDI_DATA_CAPTURED);
    mComm = LMidiComm::GetInstance();
    Listen();

    RCPtr<LMidiCapturePort> input;
    RCPtr<LMidiRenderPort> output;
    return Succeeded(mComm->OpenCapturePort(inputName, input)) && Succeeded(mComm->OpenRenderPort(outputName, output));
}

Result LMidiManager::Listen()
{
    return mHandlers.AddHandler(&LMidiManager::OnMidiDataCaptured, mComm, NID_MIDI_DATA_CAPTURED);
}

Result LMidiManager::SendSysEx(MidiByteArray message, const RCPtr<LMidiRenderPort>& port)
{
    if (!port)
        return kFailed;
    if (message.IsEmpty() || message == MidiByteArray{kSysExStart} || message == MidiByteArray{kSysExEnd})
        return E_FAIL;

    if (message[0] != kSysExStart)
        message.InsertItem(0, kSysExStart);
    if (message[message.GetCount() - 1] != kSysExEnd)
        message.Add(kSysExEnd);
    return mComm->SendBuffer(port, message);
}

MidiByteArray LMidiManager::BuildPresetRequest(std::uint8_t slot)
{
    return Address(kRequestHeader, slot);
}

MidiByteArray LMidiManager::BuildPresetSendHeader(std::uint8_t slot)
{
    return Address(kSendHeader, slot);
}

bool LMidiManager::IsPresetReply(MidiBytes message)
{
    return message.size() == kReplyLength && message.front() == kSysExStart &&
           std::ranges::equal(message.subspan(1, kReplyHeader.size()), kReplyHeader);
}

} // namespace Kio
