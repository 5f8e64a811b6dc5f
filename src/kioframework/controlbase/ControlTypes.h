#pragma once

#include "kioframework/utilities/storage/Geometry.h"
#include "platform/window/Input.h"

#include <array>
#include <cstdint>

namespace Kio {

using Platform::ButtonBit;
using Platform::MouseButton;
using Platform::MouseButtons;

/// What a control made of a pointer or key event. Only `NotHandled` lets the event travel on.
enum class InputResult {
    Handled,
    NotHandled,
    Invalid, ///< The event had no payload, or named no real button.
};

/// A set of the Condition bits: the interaction state of a control.
using Conditions = std::uint32_t;

/// A pressed button is first *armed*, then *dragging* once the pointer has passed the drag threshold. A control
/// without a drag mode goes from the one to the other at the press itself, so for it "dragging" means "held down".
namespace Condition {
inline constexpr Conditions kHasFocus = 0x1;
inline constexpr Conditions kContainsFocus = 0x2; ///< A descendant has the focus.
inline constexpr Conditions kPointerInside = 0x4;
inline constexpr Conditions kCapture = 0x8;
inline constexpr Conditions kLeftArmed = 0x10;
inline constexpr Conditions kMiddleArmed = 0x20;
inline constexpr Conditions kRightArmed = 0x40;
inline constexpr Conditions kLeftDragging = 0x80;
inline constexpr Conditions kMiddleDragging = 0x100;
inline constexpr Conditions kRightDragging = 0x200;
inline constexpr Conditions kEnabled = 0x400; ///< Along with all ancestors.
inline constexpr Conditions kVisible = 0x800; ///< Along with all ancestors.
inline constexpr Conditions kHover = 0x1000;  ///< The pointer is inside, or the hover is forced.

inline constexpr Conditions kAnyFocus = kHasFocus | kContainsFocus;
inline constexpr Conditions kAnyArmed = kLeftArmed | kMiddleArmed | kRightArmed;
inline constexpr Conditions kAnyDragging = kLeftDragging | kMiddleDragging | kRightDragging;

constexpr Conditions Armed(MouseButton button)
{
    return ButtonBit(button) * kLeftArmed;
}

constexpr Conditions Dragging(MouseButton button)
{
    return ButtonBit(button) * kLeftDragging;
}
} // namespace Condition

/// Positions in a control's look list. Beyond the first look they are a convention, which buttons, list items and
/// their like follow: a state, plus the offsets that apply.
namespace LookIndex {
inline constexpr std::int32_t kCurrent = -1; ///< Stands for the look that is shown.
inline constexpr std::int32_t kNormal = 0;
inline constexpr std::int32_t kHover = 1;
inline constexpr std::int32_t kPressed = 2;
inline constexpr std::int32_t kDisabled = 6;
inline constexpr std::int32_t kFocusedOffset = 3; ///< Does not apply to `kDisabled`.
inline constexpr std::int32_t kOnOffset = 7;      ///< For a control that is switched on or selected.
} // namespace LookIndex

/// How a normalized value maps to a control's range.
enum class Taper { Linear, Exponential };

/// What dragging a control with the left button does.
enum class DragMode {
    None,
    DragAndDrop,     ///< Carries the control across the window to one that accepts it.
    Move,            ///< Within the drag limits.
    MoveAndScroll,   ///< Also scrolls the parent near its edges.
    Resize,          ///< By the given edges.
    ResizeAndScroll, ///< Also scrolls the parent near its edges.
    Scroll,          ///< Scrolls the control's own content, which glides on after a quick release.
};

/// A set of the DragEdge bits.
using DragEdges = std::uint32_t;

namespace DragEdge {
// The directions of a move or a scroll.
inline constexpr DragEdges kAlongX = 0x1;
inline constexpr DragEdges kAlongY = 0x2;
inline constexpr DragEdges kAlongBoth = kAlongX | kAlongY;
// The edges of a resize, and those at which a drop target scrolls.
inline constexpr DragEdges kRight = 0x4;
inline constexpr DragEdges kLeft = 0x8;
inline constexpr DragEdges kTop = 0x10;
inline constexpr DragEdges kBottom = 0x20;

constexpr DragEdges Along(Axis axis)
{
    return axis == Axis::X ? kAlongX : kAlongY;
}

constexpr DragEdges Near(Axis axis)
{
    return axis == Axis::X ? kLeft : kTop;
}

constexpr DragEdges Far(Axis axis)
{
    return axis == Axis::X ? kRight : kBottom;
}
} // namespace DragEdge

/// The create parameters that every control reads from its skin.
namespace CreateParam {
inline constexpr const wchar_t* kInitialValue = L"INITIAL_VALUE";
inline constexpr const wchar_t* kNotFocusable = L"NOT_FOCUSABLE";
inline constexpr const wchar_t* kUseParentToolTip = L"USE_PARENT_TOOLTIP";
inline constexpr const wchar_t* kWantsTab = L"WANTS_TAB";
inline constexpr const wchar_t* kDeferCreate = L"DEFER_CREATE";
} // namespace CreateParam

/// The keys that every control reads from its string table.
namespace TextKey {
inline constexpr const wchar_t* kLabel = L"LABEL";
inline constexpr const wchar_t* kToolTip = L"TOOLTIP";
inline constexpr const wchar_t* kMenuPrefix = L"CONTEXT_MENU";
} // namespace TextKey

inline constexpr std::array kAxes{Axis::X, Axis::Y};

/// A length that stands for "no limit".
inline constexpr double kUnlimitedExtent = 0x1p52;

} // namespace Kio
