#pragma once

#include "platform/midi/MidiDriver.h"
#include "support/midi/Bytes.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace Testing {

/// Stands in for the system's MIDI driver for as long as it lives. Like a real one, it delivers input and completes
/// sends on a thread of its own. It must outlive everything opened through it.
class FakeMidiDriver final : public Platform::MidiDriver {
public:
    using DeviceId = std::size_t;
    /// Called on the driver's thread with each message that is sent to a device.
    using Responder = std::function<void(const Bytes&)>;

    enum class Fault { None, ListingBreaksOff, InputWillNotOpen, OutputWillNotOpen, SendFails, SendNeverEnds };

    FakeMidiDriver();
    ~FakeMidiDriver() override;

    /// Adds a device with one input and one output to the end of the lists.
    DeviceId PlugIn(std::string name, Responder responder = {});
    void Unplug(DeviceId device);
    /// `ListingBreaksOff` ends each list after its first device.
    void SetFault(Fault fault);

    /// Makes a device send. The bytes reach the inputs that are open when the driver's thread gets to them.
    void Emit(DeviceId device, Bytes bytes);
    void EmitLoss(DeviceId device);
    /// Makes a device send to each input in the moment it opens.
    void EmitOnOpening(DeviceId device, Bytes bytes);
    /// Waits until the driver's thread has nothing left to do.
    void Drain();

    std::vector<Bytes> GetSent(DeviceId device) const;
    /// The inputs and outputs open now, on all devices.
    std::size_t GetOpenCount() const;

    Platform::MidiDeviceList ListDevices(Platform::MidiDirection direction) override;
    std::unique_ptr<Platform::MidiInput> OpenInput(const Platform::MidiDevice& device,
                                                   Platform::MidiReceiver& receiver) override;
    std::unique_ptr<Platform::MidiOutput> OpenOutput(const Platform::MidiDevice& device) override;

private:
    class Input;
    class Output;

    struct Device {
        std::string name;
        Responder responder;
        bool isPluggedIn = true;
        Bytes greeting = {};
        std::vector<Bytes> sent = {};
    };

    bool IsPluggedIn(DeviceId device) const;
    std::future<bool> Send(DeviceId device, const Bytes& message);
    void ForEachInput(DeviceId device, const std::function<void(Platform::MidiReceiver&)>& call);
    void Post(std::function<void()> job);
    void RunJobs(std::stop_token stop);

    mutable std::recursive_mutex mMutex;
    std::deque<Device> mDevices;
    Fault mFault = Fault::None;
    std::size_t mOpenCount = 0;
    std::vector<std::promise<bool>> mUnendingSends;

    std::mutex mInputMutex; ///< Held while a receiver runs, so that closing an input waits for it.
    std::list<Input*> mInputs;

    std::deque<std::function<void()>> mJobs; ///< The first is the one running.
    std::condition_variable_any mJobsChanged;
    std::jthread mThread;
    Platform::MidiDriverOverride mOverride{*this};
};

} // namespace Testing
