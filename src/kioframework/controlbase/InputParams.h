#pragma once

#include "kioframework/controlbase/ChildControlList.h"
#include "kioframework/controlbase/ControlTypes.h"
#include "kioframework/controlbase/KeyCode.h"
#include "kioframework/utilities/storage/ReuseAllocator.h"

// The payloads of pointer and key events. Make them with `Create`, on the UI thread only.

namespace Kio {

inline constexpr std::size_t kFrequentPayloadPoolStep = 32;
inline constexpr std::size_t kPayloadPoolStep = 4;

struct LPointParam : LRefCountedObject {
    LIntPoint point;
};

/// A pointer move, in the coordinates of the control that gets it.
struct LPointWithModifiersParam : LPointParam, Pooled<LPointWithModifiersParam, kFrequentPayloadPoolStep> {
    static RCPtr<LPointWithModifiersParam> Create(const LIntPoint& point, Modifiers modifiers,
                                                  std::uint32_t pointerIndex = 0);

    Modifiers modifiers{};
    std::uint32_t pointerIndex = 0; ///< The mouse is 0.
};

/// A press, release or click, in the coordinates of the control that gets it.
struct LMouseButtonParam : LPointWithModifiersParam, Pooled<LMouseButtonParam, kFrequentPayloadPoolStep> {
    using Pooled<LMouseButtonParam, kFrequentPayloadPoolStep>::operator new;
    using Pooled<LMouseButtonParam, kFrequentPayloadPoolStep>::operator delete;

    static RCPtr<LMouseButtonParam> Create(MouseButton button, const LIntPoint& point, Modifiers modifiers,
                                           bool isDoubleClick, MouseButtons buttonsDown,
                                           std::uint32_t pointerIndex = 0);

    MouseButton button = MouseButton::None;
    bool isDoubleClick = false;
    MouseButtons buttonsDown = 0; ///< After the event.
};

/// `Down` is towards the user.
enum class WheelDirection { Down, Up, Left, Right };

/// One step of a wheel. The point is in *window* coordinates.
struct LMouseWheelParam : LPointWithModifiersParam, Pooled<LMouseWheelParam, kPayloadPoolStep> {
    using Pooled<LMouseWheelParam, kPayloadPoolStep>::operator new;
    using Pooled<LMouseWheelParam, kPayloadPoolStep>::operator delete;

    static RCPtr<LMouseWheelParam> Create(const LIntPoint& point, Modifiers modifiers, WheelDirection direction);

    bool IsVertical() const { return direction == WheelDirection::Down || direction == WheelDirection::Up; }
    bool IsIncrease() const { return direction == WheelDirection::Up || direction == WheelDirection::Right; }

    WheelDirection direction = WheelDirection::Down;
};

/// A key on its way up from the focus control.
struct LKeyParam : LRefCountedObject {
    static RCPtr<LKeyParam> Create(const KeyCode& code, bool isFromKeyboard = true);

    LKeyParam();
    ~LKeyParam() override;

    /// The control that passed the key on last, or null.
    LControl* GetSender() const;

    KeyCode code;
    bool isFromKeyboard = true; ///< Clear for the Tab that stands in for Ctrl+Tab, which never wraps round.
    ControlList passedControls;
};

/// The payload of NID_SIBLING_KEY. A subscriber that takes the key says so in `answer`.
struct LSiblingKeyParam : LRefCountedObject {
    static RCPtr<LSiblingKeyParam> Create(const KeyCode& key, LControl* sender);

    LSiblingKeyParam();
    ~LSiblingKeyParam() override;

    KeyCode key;
    RCPtr<LControl> sender; ///< May be null.
    InputResult answer = InputResult::NotHandled;
};

} // namespace Kio
