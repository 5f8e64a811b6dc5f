#pragma once

#include "kioframework/midi/MidiCaptureNotificationData.h"
#include "kioframework/midi/MidiPort.h"
#include "platform/midi/MidiStreamReader.h"

namespace Kio {

/// Receives from a MIDI device. On the driver's thread it joins the pieces of SysEx messages and hands each whole
/// message to its owner; whatever is incomplete is dropped without a report.
class LMidiCapturePort final : public LMidiPort, private Platform::MidiStreamReader::Listener {
public:
    /// Longer messages are dropped, so that a device which never ends one cannot use up the memory.
    static constexpr std::size_t kMaxSysExLength = 1024 * 1024;

    LMidiCapturePort(String name, LMidiComm& owner);
    ~LMidiCapturePort() override;

    void Close() override;
    bool IsConnected() const override;

private:
    using SInputBuffer = Platform::MidiInputBuffer;

    bool Connect(Platform::MidiDriver& driver, const Platform::MidiDevice& device) override;
    void PrepareBuffers();
    void RequeueBuffer(SInputBuffer& buffer);

    void OnShortMessage(MidiBytes message, std::uint32_t timestamp) override;
    void OnSysExBuffer(SInputBuffer& buffer) override;
    void OnSysExError() override;
    void OnSysExChunk(MidiBytes chunk, bool isComplete);

    std::array<SInputBuffer, 3> mBuffers;
    Platform::MidiStreamReader mReader{*this};
    std::unique_ptr<Platform::MidiInput> mInput;
    bool mIsClosing = false;
    RCPtr<LMidiCaptureNotificationData> mPendingSysEx;
};

} // namespace Kio
