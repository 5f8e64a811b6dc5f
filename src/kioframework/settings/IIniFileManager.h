#pragma once

#include "kioframework/objectbase/Result.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// An open settings file; 0 is none.
using IniFileHandle = std::int32_t;

/// Settings in ini files, kept by a library that is loaded at run time. For the UI thread.
///
/// A key or node path is a list of names joined by '/', such as "CurrentSkinIndex" or "Window/Width". Every change is
/// saved at once. A call that fails leaves the default, 0 or an empty text in its out parameter; while the library
/// is not loaded, every call fails with E_FAIL.
class IIniFileManager {
public:
    virtual ~IIniFileManager() = default;

    /// Loads the library from `folder`, or from the program's folder when that is empty. S_FALSE when it is loaded.
    virtual Result Load(const String& folder) = 0;
    /// S_FALSE when it is not loaded.
    virtual Result Unload() = 0;

    /// Opens the file, or makes it. A damaged or unwritable file gives a failure and yet a handle, through which the
    /// defaults are read.
    virtual Result OpenIniFile(const String& path, const String& productName, const String& version,
                               IniFileHandle& handle) = 0;
    virtual Result WriteIniFile(IniFileHandle handle) = 0;
    virtual bool DoesNodeExist(IniFileHandle handle, const String& nodePath) = 0;
    /// Writes the file first when `write` is not 0.
    virtual Result CloseIniFile(IniFileHandle handle, std::int32_t write) = 0;

    // A key that is missing is no failure: it has the default value.
    virtual Result GetIniValueInt(IniFileHandle handle, const String& key, std::int32_t defaultValue,
                                  std::int32_t& value) = 0;
    virtual Result SetIniValueInt(IniFileHandle handle, const String& key, std::int32_t value) = 0;
    virtual Result GetIniValueStr(IniFileHandle handle, const String& key, const String& defaultValue,
                                  String& value) = 0;
    virtual Result SetIniValueStr(IniFileHandle handle, const String& key, const String& value) = 0;

    // The keys directly in a node; the empty path names the top node.
    virtual Result GetKeyCount(IniFileHandle handle, const String& nodePath, std::int32_t& count) = 0;
    virtual Result GetKeyNameAt(IniFileHandle handle, const String& nodePath, std::int32_t index, String& name) = 0;

    // Arrays of texts. A missing array is empty, and setting the item just past the end appends it.
    virtual Result GetArrayCount(IniFileHandle handle, const String& nodePath, std::int32_t& count) = 0;
    virtual Result SetArrayCount(IniFileHandle handle, const String& nodePath, std::int32_t count) = 0;
    virtual Result GetArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index, String& value) = 0;
    virtual Result SetArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index,
                                  const String& value) = 0;
    virtual Result RemoveArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index) = 0;
};

} // namespace Kio
