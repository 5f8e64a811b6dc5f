#include "kioframework/threading/EventPool.h"

namespace Kio {

EventPool::EventPool(int count)
{
    for (int index = 0; index < count; ++index)
        mEvents.emplace_back(MakeRC<LEvent>())->mMonitor = mMonitor;
}

int EventPool::WaitAny(int timeoutMs)
{
    int index = 0;
    const auto consumeFirstSet = [&] {
        for (index = 0; index < GetCount(); ++index) {
            if (mEvents[index]->Consume())
                return true;
        }
        return false;
    };
    return !mEvents.empty() && mMonitor->WaitUntil(consumeFirstSet, timeoutMs) ? index : kTimedOut;
}

} // namespace Kio
