#include "kioframework/midi/MidiRenderPort.h"

namespace Kio {

LMidiRenderPort::LMidiRenderPort(String name, LMidiComm& owner)
    : LMidiPort(std::move(name), Platform::MidiDirection::Output, owner)
{
}

bool LMidiRenderPort::Connect(Platform::MidiDriver& driver, const Platform::MidiDevice& device)
{
    SetOutput(driver.OpenOutput(device));
    return GetOutput() != nullptr;
}

void LMidiRenderPort::Close()
{
    SetOutput(nullptr);
}

bool LMidiRenderPort::IsConnected() const
{
    const auto output = GetOutput();
    return output && output->IsConnected();
}

bool LMidiRenderPort::Send(Platform::MidiBytes message, std::chrono::milliseconds timeout)
{
    const auto output = GetOutput();
    if (!output)
        return false;
    std::future<bool> sent = output->Send(message);
    return sent.wait_for(timeout) == std::future_status::ready && sent.get();
}

std::shared_ptr<Platform::MidiOutput> LMidiRenderPort::GetOutput() const
{
    const std::scoped_lock lock(GetMutex());
    return mOutput;
}

void LMidiRenderPort::SetOutput(std::shared_ptr<Platform::MidiOutput> output)
{
    // Swapped, so that the old one closes after the mutex is left.
    const std::scoped_lock lock(GetMutex());
    mOutput.swap(output);
}

} // namespace Kio
