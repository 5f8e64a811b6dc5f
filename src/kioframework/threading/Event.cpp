#include "kioframework/threading/Event.h"

namespace Kio {

Event::Event(bool autoReset) : mIsAutoReset(autoReset) {}

void Event::Set()
{
    // Notifying under the lock lets a waiter destroy the event as soon as it wakes.
    const std::scoped_lock lock(mMonitor->mutex);
    mIsSet = true;
    mMonitor->changed.notify_all();
}

void Event::Reset()
{
    const std::scoped_lock lock(mMonitor->mutex);
    mIsSet = false;
}

bool Event::Wait(int timeoutMs)
{
    return mMonitor->WaitUntil([this] { return Consume(); }, timeoutMs);
}

bool Event::Consume()
{
    const bool wasSet = mIsSet;
    if (mIsAutoReset)
        mIsSet = false;
    return wasSet;
}

} // namespace Kio
