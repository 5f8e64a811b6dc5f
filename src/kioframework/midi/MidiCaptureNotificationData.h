#pragma once

#include "kioframework/notification/NotificationId.h"
#include "kioframework/utilities/storage/ReuseAllocator.h"
#include "kioframework/utilities/storage/String.h"
#include "platform/midi/MidiBytes.h"

#include <vector>

namespace Kio {

using Platform::MidiBytes;

/// Sent by an LMidiCommInterface, on its worker thread, for each whole message that one of its ports has received.
/// The parameter is an LMidiCaptureNotificationData.
inline constexpr NotificationId NID_MIDI_DATA_CAPTURED{L"NID_MIDI_DATA_CAPTURED"};

/// One received MIDI message.
class LMidiCaptureNotificationData final : public LRefCountedObject,
                                           public Pooled<LMidiCaptureNotificationData, 4, PoolThreads::Any> {
public:
    LMidiCaptureNotificationData(String portName, std::size_t capacity, std::uint32_t timestamp = 0)
        : mPortName(std::move(portName)), mTimestamp(timestamp)
    {
        mBytes.reserve(capacity);
    }

    void Append(MidiBytes bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }

    MidiBytes GetBytes() const { return mBytes; }
    const String& GetPortName() const { return mPortName; }
    /// Milliseconds since the port was opened; 0 for a SysEx message.
    std::uint32_t GetTimestamp() const { return mTimestamp; }

private:
    std::vector<std::uint8_t> mBytes;
    const String mPortName;
    const std::uint32_t mTimestamp;
};

} // namespace Kio
