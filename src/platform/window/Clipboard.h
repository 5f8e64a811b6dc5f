#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The clipboard that all programs of the desktop share. Reading waits for the program that owns it.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Moves on whenever another program takes the clipboard over; this program's own writes leave it as it is.
    virtual std::uint32_t GetChangeCount() const = 0;

    /// The text on the clipboard, or nothing when it holds none.
    virtual std::optional<std::string> ReadText() = 0;

    /// Takes the clipboard over and offers the text to other programs; without a text it offers them nothing.
    /// `onReplaced` is called once, when anything takes its place: this program's next write too.
    [[nodiscard]] virtual bool Write(std::optional<std::string> text, std::function<void()> onReplaced) = 0;
};

} // namespace Platform
