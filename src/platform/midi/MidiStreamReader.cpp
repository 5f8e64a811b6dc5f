/*
 * Sorts each byte in `Read` by the state earlier bytes left: inside a SysEx message, partway
 * through a short one, or neither. Finished messages and filled buffers reach the listener during
 * the call that brought their last byte. An interrupting status byte and a reported loss both go
 * through `AbandonMessage`, so a broken message leaves no state behind.
 */
#include "platform/midi/MidiStreamReader.h"

namespace Platform {

void MidiStreamReader::AddBuffer(MidiInputBuffer& buffer)
{
    buffer.recorded = 0;
    mBuffers.push_back(&buffer);
}

void MidiStreamReader::Reset()
{
    mBuffers.clear();
    mInSysEx = false;
    mShortLength = 0;
    mStart = std::chrono::steady_clock::now();
}

void MidiStreamReader::OnMidiBytes(MidiBytes bytes)
{
    for (const std::uint8_t byte : bytes)
        Read(byte);
}

void MidiStreamReader::OnMidiLoss()
{
    AbandonMessage();
}

void MidiStreamReader::Read(std::uint8_t byte)
{
    // Real-time bytes are tested first because they may fall inside another message and must not
    // disturb its state: 90 3C F8 40 reports F8, then 90 3C 40.
    if (byte >= MidiStatus::kClock)
        mListener.OnShortMessage({&byte, 1}, GetTimestamp());
    else if (mInSysEx && (IsMidiDataByte(byte) || byte == MidiStatus::kSysExEnd))
        AppendToSysEx(byte);
    else if (!IsMidiDataByte(byte))
        BeginMessage(byte);
    else if (mShortLength > 0)
        AppendToShortMessage(byte);
}

void MidiStreamReader::BeginMessage(std::uint8_t status)
{
    AbandonMessage();
    if (status == MidiStatus::kSysExStart) {
        mInSysEx = true;
        AppendToSysEx(status);
    } else if (status != MidiStatus::kSysExEnd) {
        AppendToShortMessage(status);
    }
}

void MidiStreamReader::AppendToShortMessage(std::uint8_t byte)
{
    // After 90 3C 40 the length falls back to 1, so 3E 40 alone completes 90 3E 40.
    mShortMessage[mShortLength++] = byte;
    const std::uint8_t status = mShortMessage.front();
    if (mShortLength < GetMidiMessageLength(status))
        return;

    mListener.OnShortMessage({mShortMessage.data(), mShortLength}, GetTimestamp());
    // Running status: the next channel message may leave its status byte out.
    mShortLength = IsChannelStatus(status) ? 1 : 0;
}

void MidiStreamReader::AppendToSysEx(std::uint8_t byte)
{
    if (mBuffers.empty())
        return AbandonMessage();

    MidiInputBuffer& buffer = *mBuffers.front();
    buffer.data[buffer.recorded++] = byte;
    mInSysEx = byte != MidiStatus::kSysExEnd;
    if (!mInSysEx || buffer.recorded == MidiInputBuffer::kCapacity) {
        // Removed before the call, so the listener can lend the same buffer again from inside it.
        // A 300-byte message arrives as pieces of 256 and 44 bytes.
        mBuffers.pop_front();
        mListener.OnSysExBuffer(buffer);
    }
}

void MidiStreamReader::AbandonMessage()
{
    mShortLength = 0;
    if (!mInSysEx)
        return;

    mInSysEx = false;
    if (!mBuffers.empty())
        mBuffers.front()->recorded = 0;
    mListener.OnSysExError();
}

std::uint32_t MidiStreamReader::GetTimestamp() const
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now() - mStart).count());
}

} // namespace Platform
