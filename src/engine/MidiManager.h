#pragma once

#include "kioframework/midi/MidiCommInterface.h"
#include "kioframework/notification/NotificationHandler.h"
#include "kioframework/threading/Event.h"

#include <atomic>

namespace Kio {

/// How a transfer fails. Every result that is not negative is a success.
namespace MidiManagerTransferResult {
inline constexpr Result kFailed = -1;
inline constexpr Result kIncompatibleFirmware = -2; ///< Given by no transfer so far.
inline constexpr Result kNoReply = -3;
} // namespace MidiManagerTransferResult

/// Moves the favorite being edited between the application's engine and the controller, as SysEx messages.
///
/// Use it from one thread, which each operation blocks. Every operation finds the controller anew and closes its
/// ports before it returns, so the controller may be unplugged, or used by other programs, in between.
class LMidiManager : public virtual LNotificationClient, public virtual LNotificationDistributor {
public:
    /// Slot 0 is the controller's RAM; slots 1 to 8 are its favorites.
    static constexpr std::uint8_t kRamSlot = 0;
    static constexpr std::uint8_t kLastSlot = 8;

    static RCPtr<LMidiManager> Create();

    LMidiManager();
    ~LMidiManager() override;

    /// The length of the message sent, or kFailed. Sends nothing unless the engine holds a whole, valid favorite.
    virtual Result SendPresetToMidiDevice(std::uint8_t slot);
    /// S_OK once the slot's values are in the engine; kFailed, or after a second kNoReply, with no value changed.
    virtual Result GetPresetFromMidiDevice(std::uint8_t slot);

    /// Tests that the output port opens.
    virtual Result OpenOutputPort();
    /// Opens the ports as for a request. The controller has no message for such parameters, so nothing is sent.
    virtual Result RequestNonPresetParameterFromDevice();
    /// Sends the bytes as they are.
    virtual Result SendMidiData(const MidiByteArray& message);
    virtual bool ArePortsAvailable();

    /// Sends an identity request. No reply is known to be usable, so this is false after a second: do not make
    /// transfers depend on it.
    virtual bool IsDeviceFirmwareVersionUseable();
    virtual Result SendIdentityRequest(const RCPtr<LMidiRenderPort>& port);

    /// Starts afresh with a new communication object, and tests that both ports open.
    virtual bool OpenPorts(const String& inputName, const String& outputName);

    /// Adds the framing bytes that `message` lacks and sends it. E_FAIL when it holds nothing or one framing byte.
    Result SendSysEx(MidiByteArray message, const RCPtr<LMidiRenderPort>& port);

    // Without the framing bytes.
    static MidiByteArray BuildPresetRequest(std::uint8_t slot);
    static MidiByteArray BuildPresetSendHeader(std::uint8_t slot);

    /// Looks at neither the slot, which the controller may not echo, nor the last byte.
    static bool IsPresetReply(MidiBytes message);

    Result Detach() override;

private:
    class Operation;

    Result Listen();
    /// Runs on the communication object's worker.
    void OnMidiDataCaptured(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);

    LNotificationHandler<LMidiManager> mHandlers{*this};
    RCPtr<LMidiCommInterface> mComm; ///< Replaced only after its worker has ended.

    std::atomic<bool> mIsAwaitingPreset = false; ///< Cleared by whichever comes first: a reply or the time-out.
    bool mWasPresetApplied = false;              ///< Valid once `mPresetReply` is set.
    TrafficLight mPresetReply;
    TrafficLight mParameterReply;
    TrafficLight mIdentityReply;
};

} // namespace Kio
