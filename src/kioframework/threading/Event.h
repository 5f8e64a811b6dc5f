#pragma once

#include "kioframework/objectbase/RefCountedObject.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace Kio {

/// As a timeout in milliseconds: wait without a limit.
inline constexpr int kWaitForever = -1;

/// A signal from one thread to others. It starts out not set.
class Event {
public:
    /// An auto-reset event releases one waiter and is then reset; any other stays set until Reset.
    explicit Event(bool autoReset);
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;

    void Set();
    void Reset();

    /// True when the event is set, or gets set in time. This resets an auto-reset event.
    bool Wait(int timeoutMs = kWaitForever);

    /// Wait without waiting: this too resets an auto-reset event.
    bool IsSet() { return Wait(0); }

private:
    friend class EventPool;

    /// What waiters sleep on. The events of an EventPool share one, so that a thread can wait for any of them.
    struct Monitor {
        std::mutex mutex;
        std::condition_variable changed;

        template <class Condition>
        bool WaitUntil(Condition condition, int timeoutMs)
        {
            std::unique_lock lock(mutex);
            if (timeoutMs > 0)
                return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), condition);
            if (timeoutMs == 0)
                return condition();
            changed.wait(lock, condition);
            return true;
        }
    };

    bool Consume();

    std::shared_ptr<Monitor> mMonitor = std::make_shared<Monitor>();
    const bool mIsAutoReset;
    bool mIsSet = false;
};

/// An event that stays set, for every waiter, until it is reset.
class TrafficLight final : public Event {
public:
    TrafficLight() : Event(false) {}
};

/// An auto-reset event with shared ownership.
class LEvent final : public LRefCountedObject, public Event {
public:
    LEvent() : Event(true) {}
};

} // namespace Kio
