#include "platform/system/KeyFile.h"

#include <glib.h>

#include <algorithm>

namespace Platform {
namespace {

template <class Owner>
GKeyFile* Native(const Owner& contents)
{
    return static_cast<GKeyFile*>(contents.get());
}

std::optional<std::string> TakeString(gchar* text)
{
    const std::unique_ptr<gchar, decltype(&g_free)> owner(text, &g_free);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<std::vector<std::string>> TakeList(gchar** texts)
{
    const std::unique_ptr<gchar*, decltype(&g_strfreev)> owner(texts, &g_strfreev);
    if (!texts)
        return std::nullopt;
    return std::vector<std::string>(texts, texts + g_strv_length(texts));
}

bool IsUtf8(std::string_view text)
{
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

bool IsValidName(const std::string& name)
{
    const auto isReserved = [](char c) { return g_ascii_iscntrl(c) || c == '[' || c == ']' || c == '='; };
    return !name.empty() && name.front() != '#' && name.front() != ' ' && name.back() != ' ' && IsUtf8(name) &&
           std::none_of(name.begin(), name.end(), isReserved);
}

bool IsValidPlace(const KeyFile::Place& place)
{
    return IsValidName(place.group) && IsValidName(place.key);
}

} // namespace

KeyFile::KeyFile()
    : mContents(g_key_file_new(), [](void* contents) { g_key_file_unref(static_cast<GKeyFile*>(contents)); })
{
}

std::optional<KeyFile> KeyFile::Parse(std::string_view text)
{
    // Some editors begin a UTF-8 file with a byte-order mark; the text starts after it.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    KeyFile file;
    const auto flags = static_cast<GKeyFileFlags>(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS);
    if (!IsUtf8(text) || !g_key_file_load_from_data(Native(file.mContents), text.data(), text.size(), flags, nullptr))
        return std::nullopt;
    return file;
}

std::string KeyFile::ToText() const
{
    return TakeString(g_key_file_to_data(Native(mContents), nullptr, nullptr)).value_or("");
}

std::vector<std::string> KeyFile::GetGroups() const
{
    return TakeList(g_key_file_get_groups(Native(mContents), nullptr)).value_or(std::vector<std::string>());
}

std::vector<std::string> KeyFile::GetKeys(const std::string& group) const
{
    return TakeList(g_key_file_get_keys(Native(mContents), group.c_str(), nullptr, nullptr))
        .value_or(std::vector<std::string>());
}

bool KeyFile::HasKey(const Place& place) const
{
    return g_key_file_has_key(Native(mContents), place.group.c_str(), place.key.c_str(), nullptr);
}

std::optional<std::string> KeyFile::GetString(const Place& place) const
{
    // For a bad escape sequence GLib reports an error but still returns a text.
    GError* error = nullptr;
    auto value = TakeString(g_key_file_get_string(Native(mContents), place.group.c_str(), place.key.c_str(), &error));
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, &g_error_free);
    return error ? std::nullopt : value;
}

std::optional<std::vector<std::string>> KeyFile::GetList(const Place& place) const
{
    return TakeList(
        g_key_file_get_string_list(Native(mContents), place.group.c_str(), place.key.c_str(), nullptr, nullptr));
}

bool KeyFile::SetString(const Place& place, const std::string& value)
{
    if (!IsValidPlace(place) || !IsUtf8(value))
        return false;
    g_key_file_set_string(Native(mContents), place.group.c_str(), place.key.c_str(), value.c_str());
    return true;
}

bool KeyFile::SetList(const Place& place, const std::vector<std::string>& values)
{
    if (!IsValidPlace(place) || !std::all_of(values.begin(), values.end(), IsUtf8))
        return false;
    std::vector<const gchar*> texts;
    for (const std::string& value : values)
        texts.push_back(value.c_str());
    g_key_file_set_string_list(Native(mContents), place.group.c_str(), place.key.c_str(), texts.data(), texts.size());
    return true;
}

} // namespace Platform
