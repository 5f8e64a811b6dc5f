#include "kioframework/application/SplashThread.h"

#include "kioframework/application/SplashPainter.h"
#include "kioframework/debug/DebugOutput.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/window/Desktop.h"

#include <system_error>

namespace Kio {
namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kStopTimeoutMs = 1000;

Platform::PixelRect Centered(const Platform::Image& image, const Platform::PixelRect& area)
{
    return {area.x + (area.width - image.Width()) / 2, area.y + (area.height - image.Height()) / 2, image.Width(),
            image.Height()};
}

} // namespace

/// The window, on the UI thread.
class SplashThread::View final : public Platform::WindowListener {
public:
    View(Platform::Desktop& desktop, const Platform::Image& image, const String& title)
        : mLoop(desktop.GetEventLoop()),
          mWindow(desktop.CreateWindow({.kind = Platform::WindowKind::Splash,
                                        .title = title.ToUtf8(),
                                        .area = Centered(image, desktop.GetWorkArea()),
                                        .closeBox = false},
                                       *this))
    {
        mWindow->SetCursor(Platform::Cursor::AppStarting);
    }

    void SetPainter(std::shared_ptr<const SplashPainter> painter) { mPainter = std::move(painter); }

    /// Handles events until the window has painted, since the caller will handle none for a while. False on time-out.
    bool Open()
    {
        Update();
        mWindow->SetVisible(true);

        bool timedOut = false;
        const auto timer = mLoop.StartTimer(std::chrono::milliseconds(kStartTimeoutMs), [&] { timedOut = true; });
        mLoop.RunUntil([&] { return mPainted || timedOut; }, [](int) { return false; });
        return mPainted;
    }

    void Update()
    {
        const std::shared_ptr<const Platform::Image> frame = mPainter->GetFrame();
        const Platform::PixelRect whole = frame->Bounds();
        mWindow->Present(frame, {&whole, 1});
        mWindow->PaintNow();
    }

private:
    void OnPaint() override { mPainted = true; }

    Platform::EventLoop& mLoop;
    const std::unique_ptr<Platform::Window> mWindow;
    std::shared_ptr<const SplashPainter> mPainter;
    bool mPainted = false;
};

SplashThread::SplashThread(Platform::Desktop& desktop) : mDesktop(desktop) {}

SplashThread::~SplashThread()
{
    Stop();
}

void SplashThread::LoadImage(const LBitmap& bitmap)
{
    if (!mImage)
        mImage = std::make_shared<Platform::Image>(bitmap.GetImage().Copy(ToPixelRect(bitmap.GetSourceRect())));
}

void SplashThread::Start()
{
    if (!mThread.joinable() && !(mImage && StartThread() && mView->Open()))
        DebugOutput::Get().Write("Error starting SplashThread\n");
}

bool SplashThread::StartThread()
{
    mView = std::make_shared<View>(mDesktop, *mImage, mTitle);
    mPainter = std::make_shared<SplashPainter>(mImage, [&loop = mDesktop.GetEventLoop(), view = std::weak_ptr(mView)] {
        loop.Post([view] {
            if (const auto open = view.lock())
                open->Update();
        });
    });
    mView->SetPainter(mPainter);

    try {
        mThread = std::thread([painter = mPainter] { painter->Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return mPainter->WaitUntilReady(kStartTimeoutMs);
}

void SplashThread::Stop()
{
    if (mThread.joinable()) {
        mPainter->Quit();
        if (mPainter->WaitUntilEnded(kStopTimeoutMs))
            mThread.join();
        else
            mThread.detach();
    }
    mView.reset();
    mPainter.reset();
    mImage.reset();
    mTitle.Clear();
}

template <class Message>
void SplashThread::Send(const Message& message)
{
    if (!mThread.joinable())
        return;
    mPainter->Post(message);
    // The caller is busy loading; this is the chance to show what has been drawn since its last report.
    mView->Update();
}

void SplashThread::SetProgressRange(std::uint16_t start, std::uint16_t end, int seconds)
{
    Send(SplashPainter::StartStepping{start, end, seconds});
}

void SplashThread::SetProgress(int position)
{
    Send(SplashPainter::SetPosition{position});
}

void SplashThread::SetBarColor(Platform::Argb color)
{
    Send(SplashPainter::SetColor{color});
}

} // namespace Kio
