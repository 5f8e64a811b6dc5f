#pragma once

#include "kioframework/threading/Event.h"
#include "platform/graphics/Image.h"

#include <chrono>
#include <deque>
#include <functional>
#include <variant>

namespace Kio {

/// What runs on the splash screen's thread: it takes messages, moves the progress bar and draws each frame.
class SplashPainter {
public:
    struct SetPosition {
        int position;
    };
    struct StartStepping {
        int start;
        int end;
        int seconds;
    };
    struct SetColor {
        Platform::Argb color;
    };
    using Message = std::variant<SetPosition, StartStepping, SetColor>;

    /// `onFrame` is called on the painter's thread after every new frame, and never once Quit has returned.
    SplashPainter(std::shared_ptr<const Platform::Image> picture, std::function<void()> onFrame);

    /// The body of the thread; ends after Quit.
    void Run() noexcept;

    // For other threads

    void Post(const Message& message);
    void Quit();
    bool WaitUntilReady(int timeoutMs) { return mReady.Wait(timeoutMs); }
    bool WaitUntilEnded(int timeoutMs) { return mEnded.Wait(timeoutMs); }
    /// The newest frame, which never changes once it is drawn.
    std::shared_ptr<const Platform::Image> GetFrame() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Bar {
        int position = 0;
        int step = 0;
        std::int64_t stepsLeft = 0;
        Clock::time_point nextStep;
        Platform::Argb color = 0xFF06B025;
    };

    /// Waits for a message or for the next step, and carries it out. False after Quit.
    bool HandleNextEvent();
    void Handle(const SetPosition& message);
    void Handle(const StartStepping& message);
    void Handle(const SetColor& message);
    void Step();
    void DrawFrame();

    // The thread's own
    const std::shared_ptr<const Platform::Image> mPicture;
    Bar mBar;

    TrafficLight mReady;
    TrafficLight mEnded;

    mutable std::mutex mLock;
    std::condition_variable mWakeUp;
    std::deque<Message> mMessages;
    std::shared_ptr<const Platform::Image> mFrame = mPicture;
    const std::function<void()> mOnFrame;
    bool mQuit = false;
};

} // namespace Kio
