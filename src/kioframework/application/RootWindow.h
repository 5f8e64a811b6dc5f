#pragma once

#include "kioframework/application/IWindowOSServices.h"
#include "kioframework/notification/NotificationQueue.h"
#include "kioframework/objectbase/Mutex.h"
#include "kioframework/utilities/graphics/RectRegion.h"

#include <array>
#include <optional>

namespace Kio {

class LControl;
class LGlobalHotKeyManager;
class LRenderer;
enum class WheelDirection;
struct ControlHit;
struct LKeyParam;

/// A top-level window as the framework sees it. It owns one tree of controls, gathers what has to be repainted,
/// routes mouse and keyboard into the tree, and is the tree's notification hub: what is posted to it is distributed
/// through it in its idle step.
///
/// Points and rectangles are in client coordinates unless stated otherwise. Only Invalidate and posting may be used
/// off the UI thread. The native window empties its root window (Detach) when it is destroyed.
class LRootWindow : public LNotificationDistributor, public LNotificationQueue {
public:
    /// Makes a window whose queue delivers through the window itself. `services` may be null.
    static RCPtr<LRootWindow> Create(RCPtr<LRenderer> renderer, IWindowOSServices* services);
    ~LRootWindow() override;

    /// Drops all subscribers, the services and the main control, and shuts the queue down.
    Result Detach() override;

    const RCPtr<LRenderer>& GetRenderer() const { return mRenderer; }
    /// Null once the native window is gone.
    IWindowOSServices* GetWindowServices() const { return mServices; }
    /// What is sent to this receiver is posted to the window's queue.
    RCPtr<LNotificationReceiver> GetNotificationReceiver() const { return GetPostingReceiver(); }
    LGlobalHotKeyManager& GetHotKeyManager() const;
    bool IsActive() const { return mServices && mServices->IsActive(); }

    // The tree

    const RCPtr<LControl>& GetMainControl() const { return mMainControl; }
    /// Closes the present main control and installs `control`, which may be null, over the whole client area.
    Result SetMainControl(const RCPtr<LControl>& control);
    /// Installs the top-level control of that name from the current skin; none for an empty name. E_FAIL, with
    /// none installed, when the skin lacks it.
    Result LoadMainControl(const String& name);

    // Placement

    /// The client area in screen coordinates.
    LIntRect GetClientRect();
    LIntPoint GetClientSize() { return GetClientRect().Size(); }
    /// Moves and sizes the native window; `rect` is in screen coordinates.
    void SetClientRect(const LIntRect& rect);
    /// Brings a size within the limits of the main control's layout. True when that changed it.
    bool ConstrainClientSize(LIntPoint& size);

    // Painting

    void Invalidate(const LIntRect& rect);
    void InvalidateClientArea();
    /// True while all of the client area is to be repainted, so that no further area adds to that.
    bool IsWhollyDirty() const;
    /// Has the next paint begin by invalidating everything.
    void RequestFullRepaint() { mFullRepaintPending = true; }
    /// Repaints everything at once.
    void RedrawAll();

    /// Gives what has to be repainted, and forgets it.
    RectRegion TakeDirtyRegion();
    /// Draws the tree, then its floating controls, into the frame that the renderer has started.
    void Draw(const RectRegion& region);

    // The state of mouse and keyboard

    LIntPoint GetMousePosition() const;
    Platform::MouseButtons GetMouseButtons() const;
    /// Ctrl, Shift and Alt, without their sides.
    Platform::Modifiers GetModifiers() const;
    /// Gives the cursor that it replaces. No cursor means the arrow.
    CursorHandle SetCursor(CursorHandle cursor);
    /// Switching on has no effect for a control that takes no text.
    void SetTextInputMode(bool on, const LControl& control, std::int32_t value);

    // Focus

    const RCPtr<LControl>& GetFocusControl() const { return mFocusControl; }
    /// The control that last lost the focus.
    const RCPtr<LControl>& GetSavedFocusControl() const { return mSavedFocusControl; }
    /// Bookkeeping for the controls; to move the focus, use LControl::TakeFocus.
    void SetFocusControl(RCPtr<LControl> control);
    void OnFocusControlLost();
    /// Gives the focus back to the control that last had it, or else to the main control.
    void RestoreFocus();
    /// Leaves the window without hover and focus, as when it becomes inactive.
    void ResetInput();
    /// For a Tab that ran off the end of the tree: on to the next window, or round again in the only one.
    void MoveFocusToNextWindow(const LKeyParam& key);
    void DispatchKey(const RCPtr<LKeyParam>& key);

    // Mouse routing. A window that is not active drops all mouse events.

    virtual ControlHit HitTest(const LIntPoint& point, bool updateHover);

    const RCPtr<LControl>& GetHoverControl() const { return mHoverControl; }
    void SetHoverControl(RCPtr<LControl> control);
    const RCPtr<LControl>& GetToolTipControl() const { return mToolTipControl; }
    /// The control whose tooltip is shown for `control`: itself or an ancestor.
    static LControl& GetToolTipSource(LControl& control);

    const RCPtr<LControl>& GetCaptureControl() const { return mCaptureControl; }
    /// Sends all mouse input to the control; the one that held the capture has its input reset. E_INVALIDARG for null.
    Result SetCaptureControl(RCPtr<LControl> control);
    void ClearCaptureControl();
    /// Resets the input of the control that holds the capture, which then gives it up.
    void CancelCapture();

    /// The mouse is pointer 0.
    void DispatchMouseButton(Platform::ButtonAction action, Platform::MouseButton button, Platform::Modifiers modifiers,
                             const LIntPoint& point, std::uint32_t pointerIndex = 0);
    void DispatchMouseMove(const LIntPoint& point, Platform::Modifiers modifiers, std::uint32_t pointerIndex = 0);
    /// What the control under the pointer does not handle goes to the focus control.
    void DispatchMouseWheel(const LIntPoint& point, Platform::Modifiers modifiers, WheelDirection direction);
    /// The buttons of a pointer that are down after a plain press; the second press of a double click does not count.
    Platform::MouseButtons GetPressedButtons(std::uint32_t pointerIndex = 0) const;

    // Closing and idle

    /// Has the next idle step close the window, ending its modal loop with `result`. E_FAIL when it is gone already.
    Result RequestClose(Result result);
    /// What the close box does: cancels a dialog, closes any other window.
    void CloseWindow();
    /// Delivers what was posted, and NID_IDLE in a first pass, then carries out a close. True while more is queued.
    bool OnIdle(bool firstPass);
    /// True when an idle step would have something to do.
    bool WantsIdle() const { return mCloseResult || WantsPass(); }

private:
    static constexpr std::size_t kMaxPointers = 10;

    LRootWindow(RCPtr<LRenderer> renderer, IWindowOSServices* services);

    void RemoveMainControl();
    void InstallMainControl(const RCPtr<LControl>& control);
    void DrawLayer(LControl& layer, const RectRegion& region, bool nested);

    void UpdateToolTipControl(LControl* hovered);
    void HideToolTip();
    ControlHit MapIntoCaptureControl(const LIntPoint& point) const;
    ControlHit FindMouseTarget(const LIntPoint& point);

    const RCPtr<LRenderer> mRenderer;
    const RCPtr<LGlobalHotKeyManager> mHotKeyManager;
    RCPtr<LControl> mMainControl;

    /// Guards the dirty region, and the changes of the two fields that Invalidate reads on other threads.
    mutable Mutex mLock;
    IWindowOSServices* mServices;
    LIntRect mClientRect{0, 0, 1024, 768};
    RectRegion mDirtyRegion;
    /// The client area, when all of it is in the dirty region.
    std::optional<LIntRect> mWhollyDirty;
    bool mFullRepaintPending = false;

    RCPtr<LControl> mFocusControl;
    RCPtr<LControl> mSavedFocusControl;
    RCPtr<LControl> mHoverControl;
    RCPtr<LControl> mToolTipControl;
    RCPtr<LControl> mCaptureControl;
    std::array<Platform::MouseButtons, kMaxPointers> mPressedButtons{};
    Platform::MouseButtons mDoubleClickedButtons = 0; ///< Those whose present press is the second of a double click.

    std::optional<Result> mCloseResult; ///< Set while a close is requested.
};

} // namespace Kio
