#include "kioframework/application/SplashPainter.h"

#include "kioframework/debug/DebugOutput.h"

#include <algorithm>

namespace Kio {
namespace {

constexpr int kFullPosition = 100;
constexpr int kStepsPerSecond = 4;
constexpr std::chrono::milliseconds kStepPeriod{1000 / kStepsPerSecond};

constexpr int kBarMargin = 4;
constexpr int kBarHeight = 16;
constexpr Platform::Argb kTroughColor = 0xFFE6E6E6;

} // namespace

SplashPainter::SplashPainter(std::shared_ptr<const Platform::Image> picture, std::function<void()> onFrame)
    : mPicture(std::move(picture)), mOnFrame(std::move(onFrame))
{
}

void SplashPainter::Post(const Message& message)
{
    const std::scoped_lock lock(mLock);
    mMessages.push_back(message);
    mWakeUp.notify_one();
}

void SplashPainter::Quit()
{
    const std::scoped_lock lock(mLock);
    mQuit = true;
    mWakeUp.notify_one();
}

std::shared_ptr<const Platform::Image> SplashPainter::GetFrame() const
{
    const std::scoped_lock lock(mLock);
    return mFrame;
}

void SplashPainter::Run() noexcept
{
    mReady.Set();
    try {
        while (HandleNextEvent())
            DrawFrame();
    } catch (const std::exception& failure) {
        // The program starts just as well with a bar that stands still.
        DebugOutput::Get().Write(std::string(failure.what()) + '\n');
    }
    mEnded.Set();
}

bool SplashPainter::HandleNextEvent()
{
    std::unique_lock lock(mLock);
    const auto hasWork = [this] { return mQuit || !mMessages.empty(); };
    if (mBar.stepsLeft > 0)
        mWakeUp.wait_until(lock, mBar.nextStep, hasWork);
    else
        mWakeUp.wait(lock, hasWork);

    if (mQuit)
        return false;
    if (mMessages.empty()) {
        Step();
    } else {
        std::visit([this](const auto& message) { Handle(message); }, mMessages.front());
        mMessages.pop_front();
    }
    return true;
}

void SplashPainter::Handle(const SetPosition& message)
{
    mBar.position = std::clamp(message.position, 0, kFullPosition);
}

void SplashPainter::Handle(const StartStepping& message)
{
    Handle(SetPosition{message.start});
    mBar.stepsLeft = std::int64_t{std::max(message.seconds, 1)} * kStepsPerSecond;
    mBar.step = static_cast<int>((message.end - message.start) / mBar.stepsLeft);
    mBar.nextStep = Clock::now() + kStepPeriod;
}

void SplashPainter::Handle(const SetColor& message)
{
    mBar.color = message.color;
}

void SplashPainter::Step()
{
    Handle(SetPosition{mBar.position + mBar.step});
    --mBar.stepsLeft;
    mBar.nextStep += kStepPeriod;
}

void SplashPainter::DrawFrame()
{
    const auto frame = std::make_shared<Platform::Image>(mPicture->Copy(mPicture->Bounds()));
    Platform::PixelRect bar{kBarMargin, frame->Height() - kBarMargin - kBarHeight, frame->Width() - 2 * kBarMargin,
                            kBarHeight};
    frame->Fill(bar, kTroughColor);
    bar.width = bar.width * mBar.position / kFullPosition;
    frame->Fill(bar, mBar.color);

    const std::scoped_lock lock(mLock);
    mFrame = frame;
    if (!mQuit)
        mOnFrame();
}

} // namespace Kio
