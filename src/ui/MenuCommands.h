#pragma once

#include "kioframework/notification/NotificationId.h"

#include <cstdint>

// What the items of the main menu send to the window; the string table ties them to these names. Hot keys send the
// first two to the default center. None has a parameter that matters.

inline constexpr Kio::NotificationId NID_MENU_FILE_LOAD_PRESET_FROM_FILE{L"NID_MENU_FILE_LOAD_PRESET_FROM_FILE"};
inline constexpr Kio::NotificationId NID_MENU_FILE_SAVE_PRESET_TO_FILE{L"NID_MENU_FILE_SAVE_PRESET_TO_FILE"};
inline constexpr Kio::NotificationId NID_MENU_FILE_EXIT_REQ{L"NID_MENU_FILE_EXIT_REQ"};
inline constexpr Kio::NotificationId NID_MENU_HELP_ABOUT_REQ{L"NID_MENU_HELP_ABOUT_REQ"};
inline constexpr Kio::NotificationId NID_MENU_HELP_OPEN_USERGUIDE_REQ{L"NID_MENU_HELP_OPEN_USERGUIDE_REQ"};

/// "NID_MENU_FILE_SEND_PRESET<slot>_TO_DEVICE": send the favorite on screen to the RAM (0) or to favorite 1 to 8.
Kio::NotificationId GetSendPresetCommand(std::uint8_t slot);
/// "NID_MENU_FILE_GET_PRESET<slot>_TO_DEVICE": receive favorite 1 to 8.
Kio::NotificationId GetReceivePresetCommand(std::uint8_t slot);
