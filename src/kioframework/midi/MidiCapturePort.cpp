/*
 * Takes input from a MIDI driver and queues whole messages with the owner. The driver feeds the
 * reader, which calls back with short messages, SysEx buffers or an error. A short message is
 * queued at once, while SysEx chunks gather in mPendingSysEx until the end byte arrives. The
 * port's mutex guards this state, the input and mIsClosing against the callbacks.
 */
#include "kioframework/midi/MidiCapturePort.h"

#include "kioframework/midi/MidiComm.h"

namespace Kio {

namespace MidiStatus = Platform::MidiStatus;

LMidiCapturePort::LMidiCapturePort(String name, LMidiComm& owner)
    : LMidiPort(std::move(name), Platform::MidiDirection::Input, owner)
{
}

LMidiCapturePort::~LMidiCapturePort()
{
    // Closing here ends the callbacks while the members they use still exist.
    Close();
}

bool LMidiCapturePort::Connect(Platform::MidiDriver& driver, const Platform::MidiDevice& device)
{
    // The buffers go in first, so that the reader is ready before the device can deliver anything.
    PrepareBuffers();
    auto input = driver.OpenInput(device, mReader);

    const std::scoped_lock lock(GetMutex());
    mInput = std::move(input);
    return mInput != nullptr;
}

void LMidiCapturePort::Close()
{
    std::unique_lock lock(GetMutex());
    mIsClosing = true;
    // Taken out under the mutex, so IsConnected is false from here on, even while the input is
    // still shutting down.
    auto input = std::move(mInput);
    lock.unlock();

    // This waits for a running callback, which may itself be waiting for the mutex.
    input.reset();
}

bool LMidiCapturePort::IsConnected() const
{
    const std::scoped_lock lock(GetMutex());
    return mInput && mInput->IsConnected();
}

void LMidiCapturePort::PrepareBuffers()
{
    const std::scoped_lock lock(GetMutex());
    // Undoes an earlier Close; otherwise a reopened port would not get its used buffers back.
    mIsClosing = false;
    mPendingSysEx.Reset();
    mReader.Reset();
    for (SInputBuffer& buffer : mBuffers)
        mReader.AddBuffer(buffer);
}

// The caller must hold the mutex, which guards mIsClosing.
void LMidiCapturePort::RequeueBuffer(SInputBuffer& buffer)
{
    if (!mIsClosing)
        mReader.AddBuffer(buffer);
}

void LMidiCapturePort::OnShortMessage(MidiBytes message, std::uint32_t timestamp)
{
    // Of a system message only the status byte is passed on.
    const MidiBytes bytes = Platform::IsChannelStatus(message.front()) ? message : message.first(1);
    auto data = MakeRC<LMidiCaptureNotificationData>(GetName(), bytes.size(), timestamp);
    data->Append(bytes);

    const std::scoped_lock lock(GetMutex());
    GetOwner().QueueCapturedData(std::move(data));
}

void LMidiCapturePort::OnSysExBuffer(SInputBuffer& buffer)
{
    const std::scoped_lock lock(GetMutex());
    // The chunk must not be empty, as its first and last bytes are read.
    const MidiBytes chunk = buffer.GetBytes();
    OnSysExChunk(chunk, chunk.back() == MidiStatus::kSysExEnd);
    // Comes last because the chunk is a view into this buffer and must have been copied before the
    // reader can refill it.
    RequeueBuffer(buffer);
}

void LMidiCapturePort::OnSysExError()
{
    const std::scoped_lock lock(GetMutex());
    mPendingSysEx.Reset();
}

// Needs the mutex held. A start byte replaces an unfinished message. With 1048000 bytes pending, a
// further 1024 would exceed the limit of 1048576, so the message is dropped and its later chunks
// are ignored until the next start byte.
void LMidiCapturePort::OnSysExChunk(MidiBytes chunk, bool isComplete)
{
    if (chunk.front() == MidiStatus::kSysExStart)
        mPendingSysEx = MakeRC<LMidiCaptureNotificationData>(GetName(), isComplete ? chunk.size() : 2 * chunk.size());
    else if (mPendingSysEx && mPendingSysEx->GetBytes().size() + chunk.size() > kMaxSysExLength)
        mPendingSysEx.Reset();
    if (!mPendingSysEx)
        return;

    mPendingSysEx->Append(chunk);
    if (isComplete)
        GetOwner().QueueCapturedData(std::exchange(mPendingSysEx, nullptr));
}

} // namespace Kio
