#pragma once

#include "support/midi/FakeMidiDriver.h"

#include <array>

namespace Testing {

/// A controller inside the test's own process, on a fake driver that replaces the system's while this object lives.
/// Far quicker than the simulator. Its slots start with valid values that differ from slot to slot.
class FakeController {
public:
    /// Gives what the controller sends in place of its proper `reply`. Runs on the driver's thread.
    using Distortion = std::function<std::vector<Bytes>(const Bytes& reply)>;

    FakeController();

    FakeMidiDriver& GetDriver() { return mDriver; }
    /// Changes each time the controller is plugged in.
    FakeMidiDriver::DeviceId GetDevice() const { return mDevice; }

    void Unplug() { mDriver.Unplug(mDevice); }
    void PlugIn();

    /// The 70 value bytes of the RAM (0) or a favorite. A send has arrived by the time it returns.
    Bytes GetFavorite(int slot) const;
    void SetFavorite(int slot, Bytes values);
    Bytes MakeReply(int slot) const;

    /// Without a distortion it replies properly again.
    void SetDistortion(Distortion distortion);
    void StaySilent();

private:
    void Respond(const Bytes& message);

    mutable std::recursive_mutex mMutex;
    std::array<Bytes, 9> mSlots;
    Distortion mDistortion;
    std::atomic<FakeMidiDriver::DeviceId> mDevice = 0;
    FakeMidiDriver mDriver; ///< Last, so that its thread ends before what it uses goes.
};

} // namespace Testing
