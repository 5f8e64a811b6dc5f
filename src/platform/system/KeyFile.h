#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The contents of an ini file: groups of keys with UTF-8 values. Comments and order survive a round trip.
class KeyFile {
public:
    /// Where a value stands.
    struct Place {
        std::string group;
        std::string key;
    };

    KeyFile();

    /// Nothing when the text is not a well-formed ini file. A byte-order mark before it is passed over, and a file
    /// written back has none.
    static std::optional<KeyFile> Parse(std::string_view text);

    std::string ToText() const;

    std::vector<std::string> GetGroups() const;
    std::vector<std::string> GetKeys(const std::string& group) const;
    bool HasKey(const Place& place) const;

    /// Nothing when the key is missing or its value cannot be decoded.
    std::optional<std::string> GetString(const Place& place) const;
    std::optional<std::vector<std::string>> GetList(const Place& place) const;

    /// False, with nothing changed, for a name or a value that could not be read back from the file.
    [[nodiscard]] bool SetString(const Place& place, const std::string& value);
    [[nodiscard]] bool SetList(const Place& place, const std::vector<std::string>& values);

private:
    std::unique_ptr<void, void (*)(void*)> mContents;
};

} // namespace Platform
