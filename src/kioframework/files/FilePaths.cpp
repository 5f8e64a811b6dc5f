/*
 * Converts between the framework's wide text and native paths, and builds file queries, folder
 * creation, listing and name handling on top. Calls that touch the disk convert their argument
 * with ToPath and hand paths back through FromPath, so a listed name can be passed in again even
 * when its bytes are not UTF-8. File system errors are collected in error codes and show up, if at
 * all, in the return value. Splitting a path and cleaning a name work on the text alone.
 */
#include "kioframework/files/File.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace fs = std::filesystem;

namespace Kio {
namespace {

constexpr wchar_t kSeparator = L'/';

/// A byte of a file name that is no UTF-8 is held as this plus its value: a lone surrogate, which no text contains.
constexpr wchar_t kRawByteBase = 0xDC00;
// Raw bytes start at 0x80 because a smaller byte is valid UTF-8 by itself.
constexpr wchar_t kFirstRawByte = kRawByteBase + 0x80;
constexpr wchar_t kLastRawByte = kRawByteBase + 0xFF;

// Letter case counts here, so FindFiles lowers both texts first. One retry point is enough, since
// a later '*' can absorb whatever an earlier one would have. For "abab" and "*ab", the first "ab"
// matches but leaves text over; the star then takes "a" and "ab", and the last "ab" fits.
bool MatchesPattern(std::wstring_view name, std::wstring_view pattern)
{
    // When the rest fails to match, the latest '*' takes one more character and the rest is tried again.
    std::optional<std::pair<std::wstring_view, std::wstring_view>> retry;
    while (!name.empty()) {
        if (pattern.starts_with(L'*')) {
            pattern.remove_prefix(1);
            retry.emplace(name, pattern);
        } else if (pattern.starts_with(L'?') || pattern.starts_with(name.front())) {
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        } else if (retry) {
            // The kept name cannot be empty here, as the current name is a non-empty tail of it.
            retry->first.remove_prefix(1);
            std::tie(name, pattern) = *retry;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern must match nothing: "a*" accepts "a",
    // "a?" does not.
    return pattern.find_first_not_of(L'*') == std::wstring_view::npos;
}

} // namespace

fs::path File::ToPath(const String& path)
{
    std::string bytes;
    for (const wchar_t character : path) {
        // Reverses FromPath: 0xDCE9 becomes the single byte 0xE9 again instead of being encoded as
        // a character.
        if (character >= kFirstRawByte && character <= kLastRawByte)
            bytes += static_cast<char>(character - kRawByteBase);
        else
            bytes += String(character).ToUtf8();
    }
    return bytes;
}

String File::FromPath(const fs::path& path)
{
    String text;
    for (std::string_view rest = path.native(); !rest.empty();) {
        // The conversion stops at the first byte that is not UTF-8, and the narrow length of its
        // result tells how many bytes it took. The bytes 61 E9 62 thus become 'a', 0xDCE9, 'b'.
        const String legal(rest);
        text += legal;
        rest.remove_prefix(legal.GetNarrow().GetLength());
        if (!rest.empty()) {
            // Without the cast to an unsigned byte, a signed char would make the sum fall below
            // kRawByteBase.
            text += static_cast<wchar_t>(kRawByteBase + static_cast<std::uint8_t>(rest.front()));
            rest.remove_prefix(1);
        }
    }
    return text;
}

bool File::FileExists(const String& path)
{
    std::error_code ignored;
    // Links are followed: a link to a folder is no file, and a dangling link does not exist.
    const fs::file_status status = fs::status(ToPath(path), ignored);
    return fs::exists(status) && !fs::is_directory(status);
}

bool File::IsDirectory(const String& path)
{
    std::error_code ignored;
    return fs::is_directory(ToPath(path), ignored);
}

Result File::EnsureDirectory(const String& path)
{
    // Checked first because CreateDirectories returns true for an existing folder as well.
    if (IsDirectory(path))
        return S_FALSE;
    return CreateDirectories(path) ? S_OK : E_FAIL;
}

bool File::CreateDirectories(const String& path, bool parentOnly)
{
    const fs::path folder = parentOnly ? ToPath(path).parent_path() : ToPath(path);
    // A bare name such as "a.txt" has no parent to create.
    if (parentOnly && folder.empty())
        return true;

    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The final state decides, since create_directories also returns false when the folder was
    // already there.
    return fs::is_directory(folder, ignored);
}

Result File::FindFiles(const String& folder, const String& pattern, std::vector<String>& found)
{
    found.clear();
    if (!IsDirectory(folder))
        return E_NOTIMPL;

    const String lowerPattern = pattern.ToLower();
    std::error_code error;
    for (fs::directory_iterator entry(ToPath(folder), error); !error && entry != end(entry); entry.increment(error)) {
        // Kept apart from the listing's own error, so that one entry whose type cannot be read
        // does not end the loop; such an entry is listed as a file.
        std::error_code ignored;
        if (MatchesPattern(FromPath(entry->path().filename()).ToLower(), lowerPattern) && !entry->is_directory(ignored))
            found.push_back(FromPath(entry->path()));
    }
    return error ? E_FAIL : static_cast<Result>(found.size());
}

String File::GetLongPathName(const String& path)
{
    std::error_code error;
    const fs::path resolved = fs::canonical(ToPath(path), error);
    return error ? path : FromPath(resolved);
}

String File::GetDirectory(const String& path)
{
    const int separator = path.FindLast(kSeparator);
    return separator == kNotFound ? path : path.Left(std::max(separator, 1));
}

String File::GetFileName(const String& path)
{
    const String name = path.Mid(path.FindLast(kSeparator) + 1);
    return name.IsEmpty() ? path : name;
}

String File::MakeValidFileName(const String& name)
{
    String valid = name;
    // Different names can become equal: "a:b" and "a?b" both give "a_b".
    valid.ReplaceAny(L"\\/:*?\"<>|&;,^()", L'_');
    return valid;
}

} // namespace Kio
