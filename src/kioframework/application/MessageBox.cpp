#include "kioframework/application/MessageBox.h"

#include "kioframework/application/FrameworkApp.h"

namespace Kio {
namespace {

Platform::MessageButtons ButtonsOf(std::uint32_t type)
{
    using enum Platform::MessageButtons;
    constexpr std::uint32_t kButtonsMask = 0x0F;
    switch (type & kButtonsMask) {
    case MessageBoxType::kOkCancel:
        return OkCancel;
    case MessageBoxType::kAbortRetryIgnore:
        return AbortRetryIgnore;
    case MessageBoxType::kYesNoCancel:
        return YesNoCancel;
    case MessageBoxType::kYesNo:
        return YesNo;
    case MessageBoxType::kRetryCancel:
        return RetryCancel;
    default:
        return Ok;
    }
}

Platform::MessageIcon IconOf(std::uint32_t type)
{
    using enum Platform::MessageIcon;
    constexpr std::uint32_t kIconMask = 0xF0;
    switch (type & kIconMask) {
    case MessageBoxType::kIconError:
        return Error;
    case MessageBoxType::kIconQuestion:
        return Question;
    case MessageBoxType::kIconWarning:
        return Warning;
    case MessageBoxType::kIconInformation:
        return Information;
    default:
        return None;
    }
}

} // namespace

Answer ShowMessageBox(const String& text, const String& caption, std::uint32_t type)
{
    return LFrameworkApp::Get().ShowMessageBox(text, caption, type);
}

Platform::MessageBox DescribeMessageBox(const String& text, const String& caption, std::uint32_t type)
{
    return {text.ToUtf8(), caption.ToUtf8(), IconOf(type), ButtonsOf(type)};
}

} // namespace Kio
