#pragma once

#include "kioframework/notification/NotificationId.h"

// What every control sends to its subscribers, at once and on the UI thread.

namespace Kio {

// With an LMouseButtonParam.
inline constexpr NotificationId NID_MOUSE_DOWN{L"NID_MOUSE_DOWN"};
inline constexpr NotificationId NID_MOUSE_UP{L"NID_MOUSE_UP"};
inline constexpr NotificationId NID_LEFT_CLICK{L"NID_LEFT_CLICK"};
inline constexpr NotificationId NID_MIDDLE_CLICK{L"NID_MIDDLE_CLICK"};
inline constexpr NotificationId NID_RIGHT_CLICK{L"NID_RIGHT_CLICK"};

/// With an LPointWithModifiersParam.
inline constexpr NotificationId NID_MOUSE_MOVE{L"NID_MOUSE_MOVE"};

/// With an LSiblingKeyParam: a key that the sender offers to its children.
inline constexpr NotificationId NID_SIBLING_KEY{L"NID_SIBLING_KEY"};

/// With an LValueParam.
inline constexpr NotificationId NID_VALUE_CHANGE{L"NID_VALUE_CHANGE"};

/// Without a payload.
inline constexpr NotificationId NID_SCROLL_OFFSET_CHANGE{L"NID_SCROLL_OFFSET_CHANGE"};

// With an LConditionsParam: the first for every change, then those of the conditions that changed, in this order.
// The drag notifications cover both the armed and the dragging condition of their button.
inline constexpr NotificationId NID_CONDITION_CHANGE{L"NID_CONDITION_CHANGE"};
inline constexpr NotificationId NID_HAS_FOCUS_CONDITION_CHANGE{L"NID_HAS_FOCUS_CONDITION_CHANGE"};
inline constexpr NotificationId NID_CONTAINS_FOCUS_CONDITION_CHANGE{L"NID_CONTAINS_FOCUS_CONDITION_CHANGE"};
inline constexpr NotificationId NID_HOVER_CONDITION_CHANGE{L"NID_HOVER_CONDITION_CHANGE"};
inline constexpr NotificationId NID_CAPTURE_CONDITION_CHANGE{L"NID_CAPTURE_CONDITION_CHANGE"};
inline constexpr NotificationId NID_LEFT_DRAG_CONDITION_CHANGE{L"NID_LEFT_DRAG_CONDITION_CHANGE"};
inline constexpr NotificationId NID_MIDDLE_DRAG_CONDITION_CHANGE{L"NID_MIDDLE_DRAG_CONDITION_CHANGE"};
inline constexpr NotificationId NID_RIGHT_DRAG_CONDITION_CHANGE{L"NID_RIGHT_DRAG_CONDITION_CHANGE"};
inline constexpr NotificationId NID_ENABLED_CONDITION_CHANGE{L"NID_ENABLED_CONDITION_CHANGE"};
inline constexpr NotificationId NID_VISIBLITY_CONDITION_CHANGE{L"NID_VISIBLITY_CONDITION_CHANGE"};

} // namespace Kio
