#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

enum class MessageIcon { None, Error, Question, Warning, Information };

enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

/// The button that closed a message box or a dialog.
enum class Answer : std::int32_t { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBox {
    std::string text{};
    std::string caption{};
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const MessageBox&) const = default;
};

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; ///< Shell patterns such as "*.txt"; letter case does not matter.

    bool operator==(const FileFilter&) const = default;
};

struct FileChooser {
    /// Opening only accepts files that exist; saving asks before it accepts one that does.
    enum class Mode { Open, OpenSeveral, Save };

    Mode mode = Mode::Open;
    std::string title{};
    std::filesystem::path folder{};
    std::string proposedName{};
    std::vector<FileFilter> filters{};
    std::string defaultExtension{}; ///< With its point. Added to a name for saving that does not end in it.
};

} // namespace Platform
