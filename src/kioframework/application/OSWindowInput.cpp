#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/OSWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/window/Desktop.h"

namespace Kio {
namespace {

WheelDirection DirectionOf(Platform::WheelAxis axis, int notches)
{
    if (axis == Platform::WheelAxis::Vertical)
        return notches > 0 ? WheelDirection::Up : WheelDirection::Down;
    return notches > 0 ? WheelDirection::Right : WheelDirection::Left;
}

} // namespace

// Focus

Result OSWindow::SetFocus()
{
    if (!mWindow)
        return E_FAIL;
    mWindow->Activate();
    return S_OK;
}

void OSWindow::OnSetFocus()
{
    if (!std::exchange(mHasFocus, true))
        WithRootWindow([](LRootWindow& root) { root.RestoreFocus(); });
}

void OSWindow::OnKillFocus()
{
    if (!std::exchange(mHasFocus, false))
        return;

    mMouse = {};
    WithRootWindow([](LRootWindow& root) {
        root.CancelCapture();
        root.ResetInput();
    });
}

// Mouse

CursorHandle OSWindow::SetCursor(CursorHandle cursor)
{
    if (mWindow)
        mWindow->SetCursor(cursor);
    return std::exchange(mCursor, cursor);
}

LIntPoint OSWindow::GetCursorPos()
{
    if (!mMouse.tracked)
        mMouse.point = ScreenToClient(ToIntPoint(LFrameworkApp::Get().GetDesktop().GetPointerPosition()));
    return mMouse.point;
}

void OSWindow::TrackPointer(Platform::PixelPoint point)
{
    mMouse.point = ToIntPoint(point);
    mMouse.tracked = true;
}

void OSWindow::OnMouseButton(Platform::ButtonAction action, MouseButton button, Platform::PixelPoint point,
                             Modifiers modifiers)
{
    WithRootWindow([&](LRootWindow& root) {
        TrackPointer(point);
        if (action == Platform::ButtonAction::Release) {
            mMouse.buttons &= ~ButtonBit(button);
        } else {
            mMouse.buttons |= ButtonBit(button);
            // The window system may hand the focus over only after the press, or never.
            if (!mHasFocus) {
                SetFocus();
                OnSetFocus();
            }
        }
        root.DispatchMouseButton(action, button, modifiers, ToIntPoint(point));
    });
}

void OSWindow::OnMouseMove(Platform::PixelPoint point, Modifiers modifiers)
{
    TrackPointer(point);
    WithRootWindow([&](LRootWindow& root) { root.DispatchMouseMove(ToIntPoint(point), modifiers); });
}

void OSWindow::OnMouseLeave()
{
    mMouse.tracked = false;
    WithRootWindow([](LRootWindow& root) { root.SetHoverControl(nullptr); });
}

void OSWindow::OnMouseWheel(Platform::WheelAxis axis, int delta, Platform::PixelPoint point, Modifiers modifiers)
{
    int& remainder = mMouse.wheelRemainders[static_cast<std::size_t>(axis)];
    const int notches = (remainder + delta) / Platform::kWheelNotch;
    remainder = (remainder + delta) % Platform::kWheelNotch;
    if (notches == 0)
        return;

    WithRootWindow(
        [&](LRootWindow& root) { root.DispatchMouseWheel(ToIntPoint(point), modifiers, DirectionOf(axis, notches)); });
}

void OSWindow::OnCaptureLost()
{
    mMouse.buttons = 0;
    WithRootWindow([](LRootWindow& root) { root.CancelCapture(); });
}

// Keyboard

void OSWindow::OnKey(const Platform::KeyEvent& event)
{
    // A key without a code matters only as a stroke of Alt; what it types follows as a character.
    if (event.key == VirtualKey::None && !(event.modifiers & ModifierState::kAlt))
        return;

    const KeyCode code(event.key, event.pressed, event.repeated || !event.pressed, event.modifiers);
    WithRootWindow([&](LRootWindow& root) { root.DispatchKey(LKeyParam::Create(code)); });
}

void OSWindow::OnCharacter(char32_t character, Modifiers modifiers)
{
    if ((modifiers & ModifierState::kCommand) || character > KeyWord::kCharacterMask)
        return;

    constexpr Modifiers kUnsided = ModifierState::kShift | ModifierState::kCtrl | ModifierState::kAlt;
    const KeyCode code(static_cast<char16_t>(character), modifiers & kUnsided);
    WithRootWindow([&](LRootWindow& root) { root.DispatchKey(LKeyParam::Create(code)); });
}

} // namespace Kio
