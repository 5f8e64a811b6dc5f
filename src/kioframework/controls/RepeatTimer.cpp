#include "kioframework/controls/RepeatTimer.h"

#include "kioframework/application/FrameworkApp.h"

#include <utility>

namespace Kio {

RepeatTimer::RepeatTimer(double firstDelay, double interval)
    : mInterval(interval), mTimeLeft(firstDelay), mLastPollTime(LFrameworkApp::Get().GetTime())
{
}

bool RepeatTimer::Poll()
{
    const double now = LFrameworkApp::Get().GetTime();
    mTimeLeft -= now - std::exchange(mLastPollTime, now);
    if (mTimeLeft > 0)
        return false;
    mTimeLeft = mInterval;
    return true;
}

void RepeatTimer::Resume()
{
    mLastPollTime = LFrameworkApp::Get().GetTime();
}

} // namespace Kio
