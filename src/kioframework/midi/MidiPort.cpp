#include "kioframework/midi/MidiPort.h"

#include "kioframework/midi/MidiComm.h"
#include "kioframework/midi/MidiDeviceNames.h"

namespace Kio {

LMidiPort::LMidiPort(String name, Platform::MidiDirection direction, LMidiComm& owner)
    : mName(std::move(name)), mDirection(direction), mOwner(&owner)
{
}

LMidiPort::~LMidiPort() = default;

MidiOpenResult LMidiPort::Open()
{
    Close();

    const Platform::MidiDeviceList list = mOwner->mDriver.ListDevices(mDirection);
    const auto position = FindDeviceForPort(GetDeviceNames(list), mName);
    if (!position)
        return MidiOpenResult::NoDevice;
    return Connect(mOwner->mDriver, list.devices[*position]) ? MidiOpenResult::Opened : MidiOpenResult::DriverError;
}

Result LMidiPort::Detach()
{
    mOwner->RemovePort(*this);
    return LRefCountedObject::Detach();
}

Mutex& LMidiPort::GetMutex() const
{
    return mOwner->mMutex;
}

} // namespace Kio
