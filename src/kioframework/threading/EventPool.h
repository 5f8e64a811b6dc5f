#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/threading/Event.h"

#include <vector>

namespace Kio {

/// A fixed number of auto-reset events, of which a thread can wait for any one.
class EventPool {
public:
    static constexpr int kTimedOut = -1;

    explicit EventPool(int count);

    int GetCount() const { return static_cast<int>(mEvents.size()); }
    const RCPtr<LEvent>& GetEvent(int index) const { return mEvents.at(index); }

    /// The lowest index whose event is set, or kTimedOut. Only that event is reset.
    int WaitAny(int timeoutMs = kWaitForever);

private:
    const std::shared_ptr<Event::Monitor> mMonitor = std::make_shared<Event::Monitor>();
    std::vector<RCPtr<LEvent>> mEvents;
};

} // namespace Kio
