#pragma once

#include "platform/window/Cursor.h"

namespace Kio {

/// A cursor as LFrameworkApp::GetCursorHandle gives it; `CursorHandle::None` is no cursor.
using CursorHandle = Platform::Cursor;

/// The names under which controls ask the application for a cursor.
namespace CursorName {
inline constexpr const wchar_t* kAppStarting = L"UI_CURSOR_APP_STARTING";
inline constexpr const wchar_t* kArrow = L"UI_CURSOR_ARROW";
inline constexpr const wchar_t* kCross = L"UI_CURSOR_CROSS";
inline constexpr const wchar_t* kDropCopy = L"UI_CURSOR_DROP_COPY";
inline constexpr const wchar_t* kDropMove = L"UI_CURSOR_DROP_MOVE";
inline constexpr const wchar_t* kHand = L"UI_CURSOR_HAND";
inline constexpr const wchar_t* kHelp = L"UI_CURSOR_HELP";
inline constexpr const wchar_t* kIBeam = L"UI_CURSOR_IBEAM";
inline constexpr const wchar_t* kMag = L"UI_CURSOR_MAG";
inline constexpr const wchar_t* kMagMinus = L"UI_CURSOR_MAG_MINUS";
inline constexpr const wchar_t* kMagPlus = L"UI_CURSOR_MAG_PLUS";
inline constexpr const wchar_t* kNoDrop = L"UI_CURSOR_NO_DROP";
inline constexpr const wchar_t* kRotate = L"UI_CURSOR_ROTATE";
inline constexpr const wchar_t* kSizeAll = L"UI_CURSOR_SIZE_ALL";
inline constexpr const wchar_t* kSizeNESW = L"UI_CURSOR_SIZE_NESW";
inline constexpr const wchar_t* kSizeNS = L"UI_CURSOR_SIZE_NS";
inline constexpr const wchar_t* kSizeNWSE = L"UI_CURSOR_SIZE_NWSE";
inline constexpr const wchar_t* kSizeWE = L"UI_CURSOR_SIZE_WE";
inline constexpr const wchar_t* kSplitH = L"UI_CURSOR_SPLIT_H";
inline constexpr const wchar_t* kSplitV = L"UI_CURSOR_SPLIT_V";
inline constexpr const wchar_t* kUpArrow = L"UI_CURSOR_UP_ARROW";
inline constexpr const wchar_t* kWait = L"UI_CURSOR_WAIT";
} // namespace CursorName

} // namespace Kio
