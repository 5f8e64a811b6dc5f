#pragma once

#include "kioframework/notification/NotificationId.h"

// What lists and combo boxes send to their subscribers, at once and on the UI thread.

namespace Kio {

// Without a payload: ask the sender for its selection.
inline constexpr NotificationId NID_SELECTION_CHANGE{L"NID_SELECTION_CHANGE"};
inline constexpr NotificationId NID_ITEM_ACTIVATED{L"NID_ITEM_ACTIVATED"};
inline constexpr NotificationId NID_ITEM_DOUBLE_CLICKED{L"NID_ITEM_DOUBLE_CLICKED"};

/// Without a payload: a combo box is about to measure and show its list, which may still be filled.
inline constexpr NotificationId NID_DROPDOWN_OPENING{L"NID_DROPDOWN_OPENING"};

/// With an LHolder<int>: the index of the item.
inline constexpr NotificationId NID_ITEM_RIGHT_CLICK{L"NID_ITEM_RIGHT_CLICK"};

// With an LItemConditionsParam.
inline constexpr NotificationId NID_ITEM_HOVER_CONDITION_CHANGE{L"NID_ITEM_HOVER_CONDITION_CHANGE"};
inline constexpr NotificationId NID_ITEM_LEFT_DRAG_CONDITION_CHANGE{L"NID_ITEM_LEFT_DRAG_CONDITION_CHANGE"};

// With an LIndexedDataWithValueParam: the first from check boxes that toggle themselves, the second from the others.
inline constexpr NotificationId NID_ITEM_CHECK_CHANGE{L"NID_ITEM_CHECK_CHANGE"};
inline constexpr NotificationId NID_ITEM_CHECKBOX_CLICKED{L"NID_ITEM_CHECKBOX_CLICKED"};

} // namespace Kio
