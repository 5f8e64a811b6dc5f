#pragma once

#include <cstdint>
#include <span>

namespace Platform {

using MidiBytes = std::span<const std::uint8_t>;

/// The status bytes of the MIDI standard. Those of channel messages carry the channel in their low four bits.
namespace MidiStatus {
inline constexpr std::uint8_t kNoteOff = 0x80;
inline constexpr std::uint8_t kProgramChange = 0xC0;
inline constexpr std::uint8_t kPitchBend = 0xE0;
inline constexpr std::uint8_t kSysExStart = 0xF0;
inline constexpr std::uint8_t kTimeCode = 0xF1;
inline constexpr std::uint8_t kSongPosition = 0xF2;
inline constexpr std::uint8_t kSongSelect = 0xF3;
inline constexpr std::uint8_t kTuneRequest = 0xF6;
inline constexpr std::uint8_t kSysExEnd = 0xF7;
inline constexpr std::uint8_t kClock = 0xF8;
} // namespace MidiStatus

constexpr bool IsMidiDataByte(std::uint8_t byte)
{
    return byte < MidiStatus::kNoteOff;
}

constexpr bool IsChannelStatus(std::uint8_t byte)
{
    return !IsMidiDataByte(byte) && byte < MidiStatus::kSysExStart;
}

/// True for the bytes with which a SysEx message, or a later piece of one, can begin.
constexpr bool BeginsSysExPiece(std::uint8_t byte)
{
    return IsMidiDataByte(byte) || byte == MidiStatus::kSysExStart || byte == MidiStatus::kSysExEnd;
}

/// The bytes, the status included, of a message other than SysEx.
constexpr std::size_t GetMidiMessageLength(std::uint8_t status)
{
    using namespace MidiStatus;
    if (IsChannelStatus(status))
        return status >= kProgramChange && status < kPitchBend ? 2 : 3;
    if (status == kSongPosition)
        return 3;
    return status == kTimeCode || status == kSongSelect ? 2 : 1;
}

} // namespace Platform
