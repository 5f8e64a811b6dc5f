/*
 * Runs one thread that works through a queue of jobs. Emitted bytes, losses and sends become such
 * jobs, so they take effect in the order in which they were posted. Open inputs enter themselves
 * in a list that the jobs walk; a send runs the device's responder and then completes its future.
 * mMutex guards devices, fault and queue, and its holder may lock it again. mInputMutex guards the
 * inputs and must not be requested by a thread that already holds mMutex.
 */
#include "support/midi/FakeMidiDriver.h"

namespace Testing {

class FakeMidiDriver::Input final : public Platform::MidiInput {
public:
    Input(FakeMidiDriver& owner, DeviceId id, Platform::MidiReceiver& target)
        : driver(owner), device(id), receiver(target)
    {
        // Taking both at once avoids a deadlock with ForEachInput, which holds mInputMutex while
        // it asks for mMutex. An input must therefore not be opened or closed inside a receiver's
        // callback, where mInputMutex is already held.
        const std::scoped_lock lock(driver.mInputMutex, driver.mMutex);
        driver.mInputs.push_back(this);
        ++driver.mOpenCount;
    }

    ~Input() override
    {
        const std::scoped_lock lock(driver.mInputMutex, driver.mMutex);
        driver.mInputs.remove(this);
        --driver.mOpenCount;
    }

    bool IsConnected() const override { return driver.IsPluggedIn(device); }

    FakeMidiDriver& driver;
    const DeviceId device;
    Platform::MidiReceiver& receiver;
};

class FakeMidiDriver::Output final : public Platform::MidiOutput {
public:
    Output(FakeMidiDriver& driver, DeviceId device) : mDriver(driver), mDevice(device)
    {
        const std::scoped_lock lock(mDriver.mMutex);
        ++mDriver.mOpenCount;
    }

    ~Output() override
    {
        const std::scoped_lock lock(mDriver.mMutex);
        --mDriver.mOpenCount;
    }

    bool IsConnected() const override { return mDriver.IsPluggedIn(mDevice); }
    std::future<bool> Send(Platform::MidiBytes message) override
    {
        return mDriver.Send(mDevice, {message.begin(), message.end()});
    }

private:
    FakeMidiDriver& mDriver;
    const DeviceId mDevice;
};

FakeMidiDriver::FakeMidiDriver() : mThread([this](std::stop_token stop) { RunJobs(stop); }) {}

// Members go in reverse order, so the thread is stopped and joined while the queue and the mutexes
// that it uses still exist.
FakeMidiDriver::~FakeMidiDriver() = default;

FakeMidiDriver::DeviceId FakeMidiDriver::PlugIn(std::string name, Responder responder)
{
    const std::scoped_lock lock(mMutex);
    mDevices.push_back({std::move(name), std::move(responder)});
    // The id is an index. Unplugged devices keep their place, so plugging in again gives a new id.
    return mDevices.size() - 1;
}

void FakeMidiDriver::Unplug(DeviceId device)
{
    const std::scoped_lock lock(mMutex);
    mDevices.at(device).isPluggedIn = false;
}

void FakeMidiDriver::SetFault(Fault fault)
{
    const std::scoped_lock lock(mMutex);
    mFault = fault;
}

void FakeMidiDriver::Emit(DeviceId device, Bytes bytes)
{
    Post([=, this] { ForEachInput(device, [&](Platform::MidiReceiver& receiver) { receiver.OnMidiBytes(bytes); }); });
}

void FakeMidiDriver::EmitLoss(DeviceId device)
{
    Post([=, this] { ForEachInput(device, &Platform::MidiReceiver::OnMidiLoss); });
}

void FakeMidiDriver::EmitOnOpening(DeviceId device, Bytes bytes)
{
    const std::scoped_lock lock(mMutex);
    mDevices.at(device).greeting = std::move(bytes);
}

void FakeMidiDriver::Drain()
{
    // Must not run on the driver's thread: the running job stays in the queue, so it would wait
    // for itself.
    std::unique_lock lock(mMutex);
    mJobsChanged.wait(lock, [this] { return mJobs.empty(); });
}

std::vector<Bytes> FakeMidiDriver::GetSent(DeviceId device) const
{
    const std::scoped_lock lock(mMutex);
    return mDevices.at(device).sent;
}

std::size_t FakeMidiDriver::GetOpenCount() const
{
    const std::scoped_lock lock(mMutex);
    return mOpenCount;
}

Platform::MidiDeviceList FakeMidiDriver::ListDevices(Platform::MidiDirection)
{
    const std::scoped_lock lock(mMutex);
    Platform::MidiDeviceList list{{}, mFault != Fault::ListingBreaksOff};
    // A broken listing ends after the first device that is plugged in: with device 0 unplugged, it
    // holds device 1.
    for (DeviceId id = 0; id < mDevices.size() && (list.complete || list.devices.empty()); ++id) {
        if (mDevices[id].isPluggedIn)
            list.devices.push_back({mDevices[id].name, std::to_string(id)});
    }
    return list;
}

std::unique_ptr<Platform::MidiInput> FakeMidiDriver::OpenInput(const Platform::MidiDevice& device,
                                                               Platform::MidiReceiver& receiver)
{
    const DeviceId id = std::stoul(device.address);
    std::unique_lock lock(mMutex);
    if (mFault == Fault::InputWillNotOpen || !IsPluggedIn(id))
        return nullptr;
    const Bytes greeting = mDevices[id].greeting;
    // The constructor of Input waits for mInputMutex, whose holder may be waiting for mMutex.
    // Drain, too, needs the driver's thread to get the lock.
    lock.unlock();

    auto input = std::make_unique<Input>(*this, id, receiver);
    if (!greeting.empty()) {
        Emit(id, greeting);
        Drain();
    }
    return input;
}

std::unique_ptr<Platform::MidiOutput> FakeMidiDriver::OpenOutput(const Platform::MidiDevice& device)
{
    const DeviceId id = std::stoul(device.address);
    const std::scoped_lock lock(mMutex);
    return mFault != Fault::OutputWillNotOpen && IsPluggedIn(id) ? std::make_unique<Output>(*this, id) : nullptr;
}

bool FakeMidiDriver::IsPluggedIn(DeviceId device) const
{
    const std::scoped_lock lock(mMutex);
    return mDevices.at(device).isPluggedIn;
}

std::future<bool> FakeMidiDriver::Send(DeviceId id, const Bytes& message)
{
    const std::scoped_lock lock(mMutex);
    // The promise is kept because destroying it would make the future ready with an error. The
    // message is not recorded as sent.
    if (mFault == Fault::SendNeverEnds)
        return mUnendingSends.emplace_back().get_future();

    Device& device = mDevices[id];
    const bool arrives = mFault != Fault::SendFails && device.isPluggedIn;
    if (arrives)
        device.sent.push_back(message);

    // Shared because a std::function must be copyable, which a promise is not.
    const auto result = std::make_shared<std::promise<bool>>();
    Post([=, responder = device.responder] {
        if (arrives && responder)
            responder(message);
        // Whoever waits for the result finds the responder's work done. What the responder emitted
        // is queued behind this job and may not have been delivered yet.
        result->set_value(arrives);
    });
    return result->get_future();
}

void FakeMidiDriver::ForEachInput(DeviceId device, const std::function<void(Platform::MidiReceiver&)>& call)
{
    const std::scoped_lock lock(mInputMutex);
    for (const Input* input : mInputs) {
        if (input->device == device && input->IsConnected())
            call(input->receiver);
    }
}

void FakeMidiDriver::Post(std::function<void()> job)
{
    const std::scoped_lock lock(mMutex);
    mJobs.push_back(std::move(job));
    mJobsChanged.notify_all();
}

void FakeMidiDriver::RunJobs(std::stop_token stop)
{
    std::unique_lock lock(mMutex);
    // After a stop request the wait still gives true while jobs remain, so the queue is emptied
    // before the thread ends.
    while (mJobsChanged.wait(lock, stop, [this] { return !mJobs.empty(); })) {
        // The reference stays good without the lock: push_back does not move a deque's elements,
        // and removal happens on this thread alone. The job leaves the queue when it is done, so
        // that Drain waits for it.
        const std::function<void()>& job = mJobs.front();
        lock.unlock();
        job();
        lock.lock();
        mJobs.pop_front();
        mJobsChanged.notify_all();
    }
}

} // namespace Testing
