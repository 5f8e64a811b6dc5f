#pragma once

#include "kioframework/utilities/storage/String.h"
#include "platform/graphics/Image.h"

#include <memory>
#include <thread>

namespace Platform {
class Desktop;
}

namespace Kio {

class LBitmap;
class SplashPainter;

/// A frameless window in the middle of the screen that shows a picture and a progress bar while the program loads.
///
/// A thread of its own moves the bar and draws the frames. Windows belong to the UI thread, which shows the newest
/// frame whenever it handles events or reports progress. Every operation is for the UI thread.
class SplashThread {
public:
    /// The desktop must outlive this object.
    explicit SplashThread(Platform::Desktop& desktop);
    ~SplashThread();

    SplashThread(const SplashThread&) = delete;
    SplashThread& operator=(const SplashThread&) = delete;

    /// Keeps a copy of the picture, unless it has one already.
    void LoadImage(const LBitmap& bitmap);
    /// With a title, the window is listed among the open windows. Takes effect at Start.
    void SetTitle(String title) { mTitle = std::move(title); }

    /// Shows the window, unless it is showing. A failure, such as the lack of a picture, only goes to the debug output.
    void Start();
    /// Closes the window and forgets picture and title.
    void Stop();

    // The bar runs from 0 to 100, and appears with the first of these calls after Start.

    /// Lets the bar creep from `start` towards `end`, four times a second for that many seconds.
    void SetProgressRange(std::uint16_t start, std::uint16_t end, int seconds);
    /// A bar that is creeping goes on from here.
    void SetProgress(int position);
    void SetBarColor(Platform::Argb color);

private:
    class View;

    bool StartThread();
    template <class Message>
    void Send(const Message& message);

    Platform::Desktop& mDesktop;
    std::shared_ptr<const Platform::Image> mImage;
    String mTitle;
    std::shared_ptr<View> mView;
    std::shared_ptr<SplashPainter> mPainter; ///< Shared with the thread, which may outlast Stop.
    std::thread mThread;
};

} // namespace Kio
