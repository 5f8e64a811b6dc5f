#pragma once

#include "kioframework/application/RootWindow.h"
#include "platform/window/Window.h"

#include <array>
#include <memory>

namespace Kio {

class LRenderContextInfo;
enum class RendererKind;

/// The native window behind a root window: it turns the platform's events into calls on the root window and runs
/// the paint cycle. It keeps itself alive from Create until DestroyWindow, which EndModal and RunModal end in.
class OSWindow final : public LRefCountedObject, public IWindowOSServices, private Platform::WindowListener {
public:
    /// Makes a hidden window on the application's desktop.
    static RCPtr<OSWindow> Create(const Platform::WindowOptions& options);
    ~OSWindow() override;

    /// Gives the window a renderer of its own, and with it a root window.
    Result CreateRenderer(RendererKind kind);
    /// Makes the root window, which draws with `renderer`, and adds it to the application's list.
    Result AttachRenderer(RCPtr<LRenderer> renderer);
    /// Null before a renderer is attached and after DestroyWindow.
    const RCPtr<LRootWindow>& GetRootWindow() const { return mRootWindow; }

    /// Takes the window off the screen and empties its root window.
    void DestroyWindow();
    /// Destroys the window; a modal one only has its loop ended, which destroys it in turn.
    void OnClose();
    /// Passes the command line of a second start to the application, unless something modal is open.
    void OnCopyData(const String& commandLine);
    /// Lets the application answer for the main window, and repaints, as the screen may have lost its content.
    bool OnPowerBroadcast(std::uint32_t event, std::intptr_t data);

    Result SetTitle(const String& title) override;
    void InvalidateAll() override;
    void InvalidateRect(const LIntRect& rect) override;
    Result RedrawNow() override;
    LIntRect GetClientRect() const override;
    LIntPoint ScreenToClient(const LIntPoint& point) const override;
    LIntPoint ClientToScreen(const LIntPoint& point) const override;
    void SetClientRect(const LIntRect& rect) override;
    bool Show(bool visible) override;
    Result BringToTop() override;
    Result SetTopMost(bool topMost) override;
    Result RunModal() override;
    void EndModal(Result result) override;
    bool IsModal() const override { return mModal; }
    bool IsActive() const override { return mHasFocus; }
    bool HasFocus() const override { return mHasFocus; }
    Result SetFocus() override;
    CursorHandle SetCursor(CursorHandle cursor) override;
    LIntPoint GetCursorPos() override;
    Platform::MouseButtons GetMouseButtons() override { return mMouse.buttons; }
    Platform::Window* GetHandle() const override { return mWindow.get(); }
    void SetTextInputMode(bool /*on*/, std::int32_t /*value*/) override {}

private:
    struct MouseState {
        LIntPoint point;
        bool tracked = false; ///< The window is told of every move, so that `point` is up to date.
        Platform::MouseButtons buttons = 0;
        std::array<int, 2> wheelRemainders{}; ///< By axis: what has not yet made a whole notch.
    };

    /// What RunModal gives when the loop is ended by anything but EndModal.
    static constexpr Result kAborted = -1;

    OSWindow();

    /// Calls `handle` with the root window, if there is one. Both windows stay alive even if that closes them.
    template <class Handler>
    void WithRootWindow(Handler handle)
    {
        const RCPtr<OSWindow> self = this;
        if (const RCPtr<LRootWindow> root = mRootWindow)
            handle(*root);
    }

    void OnPaint() override;
    void OnSize(Platform::PixelSize clientSize) override;
    void OnMove() override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnCloseRequest() override;
    void OnDisplayChange() override;
    void OnMouseButton(Platform::ButtonAction action, Platform::MouseButton button, Platform::PixelPoint point,
                       Platform::Modifiers modifiers) override;
    void OnMouseMove(Platform::PixelPoint point, Platform::Modifiers modifiers) override;
    void OnMouseLeave() override;
    void OnMouseWheel(Platform::WheelAxis axis, int delta, Platform::PixelPoint point,
                      Platform::Modifiers modifiers) override;
    void OnCaptureLost() override;
    void OnKey(const Platform::KeyEvent& event) override;
    void OnCharacter(char32_t character, Platform::Modifiers modifiers) override;

    void ReleaseRootWindow();
    bool IsMainWindow() const;
    LIntRect GetClientRectOnScreen() const;
    void UpdateSizeLimits();
    void DrawFrame(LRootWindow& root, const RectRegion& region);
    void TrackPointer(Platform::PixelPoint point);

    RCPtr<OSWindow> mSelf; ///< Set while the window is open.
    std::unique_ptr<Platform::Window> mWindow;
    RCPtr<LRenderContextInfo> mRenderContext;
    RCPtr<LRootWindow> mRootWindow;

    MouseState mMouse;
    CursorHandle mCursor = CursorHandle::Arrow;
    bool mResizable = false;
    bool mHasFocus = false;
    bool mDrawAll = false;
    bool mPainting = false;
    bool mSizing = false;
    bool mOffScreen = false;
    bool mModal = false;
    bool mInModalLoop = false; ///< Stays set after EndModal, until the loop has noticed.
    Result mModalResult = kAborted;
};

} // namespace Kio
