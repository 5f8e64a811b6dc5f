#pragma once

#include "kioframework/midi/MidiCapturePort.h"
#include "kioframework/midi/MidiCommInterface.h"
#include "kioframework/midi/MidiRenderPort.h"
#include "kioframework/threading/ThreadWorker.h"

namespace Kio {

class LThreadPool;

/// The framework's MIDI access, over a driver of the platform. May be used from any thread. Received messages are
/// distributed one at a time, in the order of their arrival, by the single worker of its own thread pool.
class LMidiComm final : public LMidiCommInterface, public LThreadWorker {
public:
    static constexpr std::chrono::milliseconds kDefaultSendTimeout{10000};

    /// A new object on every call, over the driver of the process.
    static RCPtr<LMidiComm> GetInstance();

    /// The driver must outlive this object and its ports.
    explicit LMidiComm(Platform::MidiDriver& driver, std::chrono::milliseconds sendTimeout = kDefaultSendTimeout);
    ~LMidiComm() override;

    /// The devices present, each under a name of its own. E_FAIL when the list is incomplete.
    Result GetCaptureDeviceNames(std::vector<String>& names) const;
    Result GetRenderDeviceNames(std::vector<String>& names) const;

    /// The ports open now, oldest first.
    std::vector<String> GetCapturePortNames() const;
    std::vector<String> GetRenderPortNames() const;

    Result OpenCapturePort(const String& name, RCPtr<LMidiCapturePort>& port) override;
    Result OpenRenderPort(const String& name, RCPtr<LMidiRenderPort>& port) override;

    Result SendData(const RCPtr<LMidiRenderPort>& port, const ConstRCPtr<LIBuffer>& message) override;
    Result SendBuffer(const RCPtr<LMidiRenderPort>& port, const MidiByteArray& message) override;
    /// What both of them do. Bytes after the end of a short message are not sent.
    Result SendToPort(const RCPtr<LMidiRenderPort>& port, MidiBytes message);

    void Shutdown() override;

    /// The bytes that are sent for a message with this status; 0 for the two that frame a SysEx message.
    static std::size_t GetShortMessageLength(std::uint8_t status);

private:
    friend class LMidiCapturePort;
    friend class LMidiPort;

    Result GetUniqueDeviceNames(Platform::MidiDirection direction, std::vector<String>& names) const;
    std::vector<String> GetPortNames(Platform::MidiDirection direction) const;

    template <class Port>
    Result OpenPort(Platform::MidiDirection direction, const String& name, RCPtr<Port>& result);
    RCPtr<LMidiPort> FindPort(Platform::MidiDirection direction, const String& name) const;
    void AddPort(LMidiPort& port);
    void RemovePort(LMidiPort& port);

    void QueueCapturedData(RCPtr<LMidiCaptureNotificationData> data);
    Result Run(const RCPtr<LRefCountedObject>& capturedData) override;

    Platform::MidiDriver& mDriver;
    const std::chrono::milliseconds mSendTimeout;
    const RCPtr<LThreadPool> mPool;

    Mutex mOpeningMutex;  ///< Held for a whole opening. The driver's thread never takes it.
    mutable Mutex mMutex; ///< Guards the list and the ports' state. Never held while a device is opened or closed.
    std::vector<RCPtr<LMidiPort>> mPorts; ///< Internal references.
};

} // namespace Kio
