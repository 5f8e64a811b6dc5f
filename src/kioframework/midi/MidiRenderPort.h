#pragma once

#include "kioframework/midi/MidiPort.h"

#include <chrono>

namespace Kio {

/// Sends to a MIDI device.
class LMidiRenderPort final : public LMidiPort {
public:
    LMidiRenderPort(String name, LMidiComm& owner);

    void Close() override;
    bool IsConnected() const override;

    /// Sends behind any message under way and waits until the message has left. False when the port is closed, or
    /// the driver fails or outlasts `timeout`; the driver works on a copy, so the bytes are free in every case.
    [[nodiscard]] bool Send(Platform::MidiBytes message, std::chrono::milliseconds timeout);

private:
    bool Connect(Platform::MidiDriver& driver, const Platform::MidiDevice& device) override;
    std::shared_ptr<Platform::MidiOutput> GetOutput() const;
    void SetOutput(std::shared_ptr<Platform::MidiOutput> output);

    std::shared_ptr<Platform::MidiOutput> mOutput; ///< Shared with the sends under way.
};

} // namespace Kio
