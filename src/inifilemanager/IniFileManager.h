#pragma once

#include <cstdint>

/// The entry points of IniFileManager.so, which keeps settings in ini files.
///
/// All texts but a file's path are UTF-8. A key or node path is a list of names joined by '/'. A file is read for each
/// call and replaced as a whole at each change, so it is never left half written and needs no saving at exit. The
/// entry points may be called on any thread.
///
/// An entry point that gives a text writes it, with its terminator, into `buffer` and stores the bytes it needs in
/// `needed`; when `size` is less than that, it returns kBufferTooSmall.
namespace Ini {

inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kInvalidArgument = -1; ///< An unknown handle, an unusable name or text, a bad index.
inline constexpr std::int32_t kBufferTooSmall = -2;
inline constexpr std::int32_t kUnreadable = -3;
inline constexpr std::int32_t kDamaged = -4; ///< The file, or the value asked for, cannot be understood.
inline constexpr std::int32_t kUnwritable = -5;
inline constexpr std::int32_t kInternalError = -6;

inline constexpr std::int32_t kMaxArrayCount = 10000;

#pragma GCC visibility push(default)
extern "C" {

/// Makes the file when it is missing. Even a failure gives a handle, unless it is kInvalidArgument: reads then give
/// the defaults, and the first change to a damaged file starts it afresh and keeps the old one as "<path>.damaged",
/// or as "<path>.damaged.2" and on when that is taken.
std::int32_t OpenIniFile(const char* path, const char* productName, const char* version, std::int32_t* handle);
std::int32_t WriteIniFile(std::int32_t handle);
/// Writes the file first when `write` is not 0.
std::int32_t CloseIniFile(std::int32_t handle, std::int32_t write);

/// Non-zero when the path names a key, or a node that has keys somewhere below it.
std::uint8_t DoesNodeExist(std::int32_t handle, const char* nodePath);

// A missing key is no failure: it has the default value.
std::int32_t GetIniValueInt(std::int32_t handle, const char* key, std::int32_t defaultValue, std::int32_t* value);
std::int32_t SetIniValueInt(std::int32_t handle, const char* key, std::int32_t value);
std::int32_t GetIniValueStr(std::int32_t handle, const char* key, const char* defaultValue, char* buffer,
                            std::int32_t size, std::int32_t* needed);
std::int32_t SetIniValueStr(std::int32_t handle, const char* key, const char* value);

// The keys directly in a node, in the file's order. The empty path names the top node.
std::int32_t GetKeyCount(std::int32_t handle, const char* nodePath, std::int32_t* count);
std::int32_t GetKeyNameAt(std::int32_t handle, const char* nodePath, std::int32_t index, char* buffer,
                          std::int32_t size, std::int32_t* needed);

// Arrays of texts. A missing array is empty, new items are empty, and setting the item just past the end appends it.
std::int32_t GetArrayCount(std::int32_t handle, const char* nodePath, std::int32_t* count);
std::int32_t SetArrayCount(std::int32_t handle, const char* nodePath, std::int32_t count);
std::int32_t GetArrayItemAt(std::int32_t handle, const char* nodePath, std::int32_t index, char* buffer,
                            std::int32_t size, std::int32_t* needed);
std::int32_t SetArrayItemAt(std::int32_t handle, const char* nodePath, std::int32_t index, const char* value);
std::int32_t RemoveArrayItemAt(std::int32_t handle, const char* nodePath, std::int32_t index);
}
#pragma GCC visibility pop

} // namespace Ini
