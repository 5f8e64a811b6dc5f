#include "platform/window/EventLoop.h"

namespace Platform {

bool EventLoop::RunUntil(const std::function<bool()>& finished, const IdleHook& onIdle)
{
    // A quit stays in force until the outermost loop has seen it.
    struct Nesting {
        explicit Nesting(EventLoop& owner) : loop(owner) { ++loop.mDepth; }
        ~Nesting()
        {
            if (--loop.mDepth == 0)
                loop.mQuitting = false;
        }
        EventLoop& loop;
    } const nesting(*this);

    const auto over = [&] { return mQuitting || finished(); };
    while (!over()) {
        int count = 0;
        while (onIdle(count) && !over())
            ++count;
        if (!over())
            HandleNextEvent();
    }
    return finished();
}

} // namespace Platform
