#pragma once

namespace Kio {

/// Times the repeats of something that is held down, in seconds of the application's clock. Poll it in idle time.
class RepeatTimer {
public:
    /// Starts now.
    RepeatTimer(double firstDelay, double interval);

    /// True when a repeat is due. However late the call, that is one repeat, and the next is a whole interval away.
    bool Poll();

    /// Ends a pause: the time since the last poll does not count.
    void Resume();

private:
    double mInterval;
    double mTimeLeft;
    double mLastPollTime;
};

} // namespace Kio
