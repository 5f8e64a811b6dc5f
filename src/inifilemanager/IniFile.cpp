#include "inifilemanager/IniFile.h"

#include "inifilemanager/IniFileManager.h"
#include "platform/system/FileDescriptor.h"
#include "platform/system/FileReplacement.h"

#include <algorithm>
#include <cerrno>

using Platform::KeyFile;

namespace Ini {
namespace {

// The key "A/B/C" is stored as C in the group [Settings/A/B], so that no node can clash with the group [File].
constexpr const char* kTopGroup = "Settings";
constexpr const char* kAboutGroup = "File";
constexpr char kPathSeparator = '/';

constexpr std::int64_t kMaxFileSize = 16 * 1024 * 1024;

std::string GroupOf(const std::string& nodePath)
{
    return nodePath.empty() ? kTopGroup : kTopGroup + (kPathSeparator + nodePath);
}

KeyFile::Place PlaceOf(const std::string& key)
{
    const std::size_t separator = key.rfind(kPathSeparator);
    if (separator == std::string::npos)
        return {kTopGroup, key};
    return {GroupOf(key.substr(0, separator)), key.substr(separator + 1)};
}

/// A missing file reads as an empty one.
std::string ReadText(const std::filesystem::path& path)
{
    auto file = Platform::FileDescriptor::Open(path, {});
    if (!file.IsOpen() && errno == ENOENT)
        return {};

    const std::optional<std::int64_t> size = file.GetSize();
    if (!size || *size > kMaxFileSize)
        throw Failure{kUnreadable};
    std::string text(static_cast<std::size_t>(*size), '\0');
    if (file.Read(std::as_writable_bytes(std::span(text))) != text.size())
        throw Failure{kUnreadable};
    return text;
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    if (std::ssize(text) > kMaxFileSize || Platform::ReplaceFile(path, std::as_bytes(std::span(text))))
        throw Failure{kUnwritable};
}

/// Whether the file holds the text; false also when it cannot be read.
bool Holds(const std::filesystem::path& path, const std::string& text)
{
    try {
        return ReadText(path) == text;
    } catch (const Failure&) {
        return false;
    }
}

/// Keeps the text as "<path>.damaged", or under the first of "<path>.damaged.2", "<path>.damaged.3"... that is free,
/// so that a file damaged again does not cost the copy of an earlier damage. A copy that holds the text already is
/// enough: while the damaged file cannot be replaced, each change would otherwise add one.
void KeepAside(const std::filesystem::path& path, const std::string& text)
{
    for (int copy = 1;; ++copy) {
        const std::string name = path.native() + ".damaged" + (copy == 1 ? "" : '.' + std::to_string(copy));
        const std::error_code failure = Platform::WriteNewFile(name, std::as_bytes(std::span(text)));
        if (!failure || (failure == std::errc::file_exists && Holds(name, text)))
            return;
        if (failure != std::errc::file_exists)
            throw Failure{kUnwritable};
    }
}

IniFile::Array ReadArray(const KeyFile& contents, const KeyFile::Place& place)
{
    if (!contents.HasKey(place))
        return {};
    std::optional<IniFile::Array> array = contents.GetList(place);
    if (!array)
        throw Failure{kDamaged};
    return std::move(*array);
}

} // namespace

IniFile::IniFile(std::filesystem::path path, std::string productName, std::string version)
    : mPath(std::move(path)), mProductName(std::move(productName)), mVersion(std::move(version))
{
}

void IniFile::CheckOrCreate() const
{
    if (Read().GetGroups().empty())
        Write();
}

void IniFile::Write() const
{
    Change([](KeyFile&) { return true; });
}

bool IniFile::HasNode(const std::string& nodePath) const
{
    const KeyFile contents = Read();
    const std::string prefix = GroupOf(nodePath) + kPathSeparator;
    const std::vector<std::string> groups = contents.GetGroups();
    return contents.HasKey(PlaceOf(nodePath)) ||
           std::any_of(groups.begin(), groups.end(),
                       [&](const std::string& group) { return (group + kPathSeparator).starts_with(prefix); });
}

std::vector<std::string> IniFile::GetKeys(const std::string& nodePath) const
{
    return Read().GetKeys(GroupOf(nodePath));
}

std::optional<std::string> IniFile::GetValue(const std::string& key) const
{
    const KeyFile contents = Read();
    const KeyFile::Place place = PlaceOf(key);
    std::optional<std::string> value = contents.GetString(place);
    if (!value && contents.HasKey(place))
        throw Failure{kDamaged};
    return value;
}

void IniFile::SetValue(const std::string& key, const std::string& value) const
{
    Change([&](KeyFile& contents) { return contents.SetString(PlaceOf(key), value); });
}

IniFile::Array IniFile::GetArray(const std::string& nodePath) const
{
    return ReadArray(Read(), PlaceOf(nodePath));
}

void IniFile::ChangeArray(const std::string& nodePath, const std::function<void(Array&)>& change) const
{
    Change([&](KeyFile& contents) {
        const KeyFile::Place place = PlaceOf(nodePath);
        Array array = ReadArray(contents, place);
        change(array);
        return std::ssize(array) <= kMaxArrayCount && contents.SetList(place, array);
    });
}

KeyFile IniFile::Read() const
{
    std::optional<KeyFile> contents = KeyFile::Parse(ReadText(mPath));
    if (!contents)
        throw Failure{kDamaged};
    return std::move(*contents);
}

void IniFile::Change(const std::function<bool(KeyFile&)>& change) const
{
    const std::string oldText = ReadText(mPath);
    std::optional<KeyFile> parsed = KeyFile::Parse(oldText);
    const bool isDamaged = !parsed;
    KeyFile contents = isDamaged ? KeyFile() : std::move(*parsed);

    if (!contents.SetString({kAboutGroup, "Product"}, mProductName) ||
        !contents.SetString({kAboutGroup, "Version"}, mVersion) || !change(contents))
        throw Failure{kInvalidArgument};

    // Starting afresh keeps settings working; the copy keeps what the user may want to rescue by hand.
    if (isDamaged)
        KeepAside(mPath, oldText);
    if (const std::string newText = contents.ToText(); newText != oldText)
        WriteText(mPath, newText);
}

} // namespace Ini
