#include "inifilemanager/IniFileManager.h"

#include "inifilemanager/IniFile.h"

#include <charconv>
#include <cstring>
#include <map>
#include <mutex>

namespace Ini {
namespace {

struct OpenFiles {
    std::mutex mutex;
    std::map<std::int32_t, IniFile> byHandle;
    std::int32_t lastHandle = 0;
};

OpenFiles& GetOpenFiles()
{
    static OpenFiles files;
    return files;
}

void Require(bool isValid)
{
    if (!isValid)
        throw Failure{kInvalidArgument};
}

template <class T>
T* NotNull(T* pointer)
{
    Require(pointer != nullptr);
    return pointer;
}

/// The frame of every entry point: one call at a time, and no exception leaves the library.
template <class Operation>
std::int32_t Guarded(Operation operation) noexcept
{
    try {
        OpenFiles& files = GetOpenFiles();
        const std::scoped_lock lock(files.mutex);
        operation(files);
        return kOk;
    } catch (const Failure& failure) {
        return failure.code;
    } catch (const std::exception&) {
        return kInternalError;
    }
}

template <class Operation>
std::int32_t WithFile(std::int32_t handle, Operation operation) noexcept
{
    return Guarded([&](OpenFiles& files) {
        Require(files.byHandle.contains(handle));
        operation(files.byHandle.at(handle));
    });
}

void GiveText(const std::string& text, char* buffer, std::int32_t size, std::int32_t* needed)
{
    *NotNull(needed) = static_cast<std::int32_t>(text.size() + 1);
    if (size < *needed)
        throw Failure{kBufferTooSmall};
    std::memcpy(NotNull(buffer), text.c_str(), text.size() + 1);
}

std::size_t CheckIndex(std::int32_t index, const std::vector<std::string>& items)
{
    Require(index >= 0 && index < std::ssize(items));
    return static_cast<std::size_t>(index);
}

std::int32_t ParseInt(std::string_view text)
{
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw Failure{kDamaged};
    return value;
}

} // namespace

std::int32_t OpenIniFile(const char* path, const char* productName, const char* version, std::int32_t* handle)
{
    return Guarded([&](OpenFiles& files) {
        Require(path && *path && productName && version && handle);
        const auto opened =
            files.byHandle.try_emplace(++files.lastHandle, std::filesystem::absolute(path), productName, version).first;
        *handle = opened->first;
        opened->second.CheckOrCreate();
    });
}

std::int32_t WriteIniFile(std::int32_t handle)
{
    return WithFile(handle, [](const IniFile& file) { file.Write(); });
}

std::int32_t CloseIniFile(std::int32_t handle, std::int32_t write)
{
    return Guarded([&](OpenFiles& files) {
        const auto closed = files.byHandle.extract(handle);
        Require(!closed.empty());
        if (write)
            closed.mapped().Write();
    });
}

std::uint8_t DoesNodeExist(std::int32_t handle, const char* nodePath)
{
    bool exists = false;
    WithFile(handle, [&](const IniFile& file) { exists = file.HasNode(NotNull(nodePath)); });
    return exists;
}

std::int32_t GetIniValueInt(std::int32_t handle, const char* key, std::int32_t defaultValue, std::int32_t* value)
{
    return WithFile(handle, [&](const IniFile& file) {
        *NotNull(value) = defaultValue;
        if (const std::optional<std::string> text = file.GetValue(NotNull(key)))
            *value = ParseInt(*text);
    });
}

std::int32_t SetIniValueInt(std::int32_t handle, const char* key, std::int32_t value)
{
    return WithFile(handle, [&](const IniFile& file) { file.SetValue(NotNull(key), std::to_string(value)); });
}

std::int32_t GetIniValueStr(std::int32_t handle, const char* key, const char* defaultValue, char* buffer,
                            std::int32_t size, std::int32_t* needed)
{
    return WithFile(handle, [&](const IniFile& file) {
        GiveText(file.GetValue(NotNull(key)).value_or(NotNull(defaultValue)), buffer, size, needed);
    });
}

std::int32_t SetIniValueStr(std::int32_t handle, const char* key, const char* value)
{
    return WithFile(handle, [&](const IniFile& file) { file.SetValue(NotNull(key), NotNull(value)); });
}

std::int32_t GetKeyCount(std::int32_t handle, const char* nodePath, std::int32_t* count)
{
    return WithFile(handle, [&](const IniFile& file) {
        *NotNull(count) = static_cast<std::int32_t>(file.GetKeys(NotNull(nodePath)).size());
    });
}

std::int32_t GetKeyNameAt(std::int32_t handle, const char* nodePath, std::int32_t index, char* buffer,
                          std::int32_t size, std::int32_t* needed)
{
    return WithFile(handle, [&](const IniFile& file) {
        const std::vector<std::string> keys = file.GetKeys(NotNull(nodePath));
        GiveText(keys[CheckIndex(index, keys)], buffer, size, needed);
    });
}

std::int32_t GetArrayCount(std::int32_t handle, const char* nodePath, std::int32_t* count)
{
    return WithFile(handle, [&](const IniFile& file) {
        *NotNull(count) = static_cast<std::int32_t>(file.GetArray(NotNull(nodePath)).size());
    });
}

std::int32_t SetArrayCount(std::int32_t handle, const char* nodePath, std::int32_t count)
{
    return WithFile(handle, [&](const IniFile& file) {
        Require(count >= 0 && count <= kMaxArrayCount);
        file.ChangeArray(NotNull(nodePath), [&](IniFile::Array& array) { array.resize(count); });
    });
}

std::int32_t GetArrayItemAt(std::int32_t handle, const char* nodePath, std::int32_t index, char* buffer,
                            std::int32_t size, std::int32_t* needed)
{
    return WithFile(handle, [&](const IniFile& file) {
        const IniFile::Array array = file.GetArray(NotNull(nodePath));
        GiveText(array[CheckIndex(index, array)], buffer, size, needed);
    });
}

std::int32_t SetArrayItemAt(std::int32_t handle, const char* nodePath, std::int32_t index, const char* value)
{
    return WithFile(handle, [&](const IniFile& file) {
        file.ChangeArray(NotNull(nodePath), [&](IniFile::Array& array) {
            if (index == std::ssize(array))
                array.emplace_back();
            array[CheckIndex(index, array)] = NotNull(value);
        });
    });
}

std::int32_t RemoveArrayItemAt(std::int32_t handle, const char* nodePath, std::int32_t index)
{
    return WithFile(handle, [&](const IniFile& file) {
        file.ChangeArray(NotNull(nodePath),
                         [&](IniFile::Array& array) { array.erase(array.begin() + CheckIndex(index, array)); });
    });
}

} // namespace Ini
