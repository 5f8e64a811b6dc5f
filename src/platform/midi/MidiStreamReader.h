#pragma once

#include "platform/midi/MidiDriver.h"

#include <array>
#include <chrono>
#include <deque>

namespace Platform {

/// Room for one piece of a SysEx message.
struct MidiInputBuffer {
    static constexpr std::size_t kCapacity = 256;

    std::array<std::uint8_t, kCapacity> data{};
    std::size_t recorded = 0;

    MidiBytes GetBytes() const { return {data.data(), recorded}; }
};

/// Cuts a device's byte stream into short messages and buffers of SysEx bytes. It follows running status, takes
/// real-time messages out of the middle of others, and skips bytes that belong to no message.
///
/// It has no lock: while its input is open, only the listener's calls may use it.
class MidiStreamReader final : public MidiReceiver {
public:
    class Listener {
    public:
        /// `timestamp` is in milliseconds since the last `Reset`.
        virtual void OnShortMessage(MidiBytes message, std::uint32_t timestamp) = 0;
        /// Hands back a buffer that is full or holds the end of its message.
        virtual void OnSysExBuffer(MidiInputBuffer& buffer) = 0;
        /// The message under way broke off. Its last bytes are discarded, and their buffer stays with the reader.
        virtual void OnSysExError() = 0;

    protected:
        ~Listener() = default;
    };

    explicit MidiStreamReader(Listener& listener) : mListener(listener) {}

    /// Lends a buffer until it is handed back. A SysEx message that finds no buffer is an error.
    void AddBuffer(MidiInputBuffer& buffer);
    /// Gives up all buffers and forgets the message under way.
    void Reset();

    void OnMidiBytes(MidiBytes bytes) override;
    void OnMidiLoss() override;

private:
    void Read(std::uint8_t byte);
    void BeginMessage(std::uint8_t status);
    void AppendToShortMessage(std::uint8_t byte);
    void AppendToSysEx(std::uint8_t byte);
    void AbandonMessage();
    std::uint32_t GetTimestamp() const;

    Listener& mListener;
    std::deque<MidiInputBuffer*> mBuffers; ///< The first is the one being filled.
    bool mInSysEx = false;
    std::array<std::uint8_t, 3> mShortMessage{};
    std::size_t mShortLength = 0; ///< 0 while no status applies.
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

} // namespace Platform
