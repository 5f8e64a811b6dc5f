#include "platform/system/ThreadControl.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Platform {

ThreadId CurrentThreadId()
{
    return gettid();
}

bool SetThreadPriority(ThreadId thread, int priority)
{
    // On Linux every thread has a nice value of its own, and a lower one is more urgent.
    const int mainThreadNice = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    return setpriority(PRIO_PROCESS, static_cast<id_t>(thread), mainThreadNice - priority) == 0;
}

} // namespace Platform
