#pragma once

#include "kioframework/application/IDialog.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// One choice of buttons combined with one icon.
namespace MessageBoxType {
inline constexpr std::uint32_t kOk = 0;
inline constexpr std::uint32_t kOkCancel = 1;
inline constexpr std::uint32_t kAbortRetryIgnore = 2;
inline constexpr std::uint32_t kYesNoCancel = 3;
inline constexpr std::uint32_t kYesNo = 4;
inline constexpr std::uint32_t kRetryCancel = 5;

inline constexpr std::uint32_t kIconError = 0x10;
inline constexpr std::uint32_t kIconQuestion = 0x20;
inline constexpr std::uint32_t kIconWarning = 0x30;
inline constexpr std::uint32_t kIconInformation = 0x40;
} // namespace MessageBoxType

/// Shows a modal message box through the application.
Answer ShowMessageBox(const String& text, const String& caption, std::uint32_t type);

/// The box as the platform layer takes it.
Platform::MessageBox DescribeMessageBox(const String& text, const String& caption, std::uint32_t type);

} // namespace Kio
