#pragma once

#include "platform/midi/MidiDriver.h"

#include <mutex>

namespace Platform {

/// Stands between a driver's thread and a receiver, so that the thread can deliver without holding any lock of the
/// driver's while the input is being closed on another.
class MidiReceiverGate {
public:
    explicit MidiReceiverGate(MidiReceiver& receiver) : mReceiver(&receiver) {}

    void Deliver(MidiBytes bytes)
    {
        const std::scoped_lock lock(mMutex);
        if (mReceiver)
            mReceiver->OnMidiBytes(bytes);
    }

    void ReportLoss()
    {
        const std::scoped_lock lock(mMutex);
        if (mReceiver)
            mReceiver->OnMidiLoss();
    }

    /// Waits for a call under way and lets no further one through.
    void Close()
    {
        const std::scoped_lock lock(mMutex);
        mReceiver = nullptr;
    }

private:
    std::mutex mMutex;
    MidiReceiver* mReceiver;
};

} // namespace Platform
