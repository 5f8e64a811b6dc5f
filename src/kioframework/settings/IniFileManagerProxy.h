#pragma once

#include "kioframework/settings/IIniFileManager.h"

#include <memory>

namespace Kio {

/// Loads the ini library and forwards each operation to its entry point of the same name.
class CIniFileManagerProxy : public IIniFileManager {
public:
    CIniFileManagerProxy();
    ~CIniFileManagerProxy() override;

    Result Load(const String& folder) override;
    Result Unload() override;
    Result OpenIniFile(const String& path, const String& productName, const String& version,
                       IniFileHandle& handle) override;
    Result WriteIniFile(IniFileHandle handle) override;
    bool DoesNodeExist(IniFileHandle handle, const String& nodePath) override;
    Result CloseIniFile(IniFileHandle handle, std::int32_t write) override;
    Result GetIniValueInt(IniFileHandle handle, const String& key, std::int32_t defaultValue,
                          std::int32_t& value) override;
    Result SetIniValueInt(IniFileHandle handle, const String& key, std::int32_t value) override;
    Result GetIniValueStr(IniFileHandle handle, const String& key, const String& defaultValue, String& value) override;
    Result SetIniValueStr(IniFileHandle handle, const String& key, const String& value) override;
    Result GetKeyCount(IniFileHandle handle, const String& nodePath, std::int32_t& count) override;
    Result GetKeyNameAt(IniFileHandle handle, const String& nodePath, std::int32_t index, String& name) override;
    Result GetArrayCount(IniFileHandle handle, const String& nodePath, std::int32_t& count) override;
    Result SetArrayCount(IniFileHandle handle, const String& nodePath, std::int32_t count) override;
    Result GetArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index, String& value) override;
    Result SetArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index,
                          const String& value) override;
    Result RemoveArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index) override;

private:
    struct Library;

    const std::unique_ptr<Library> mLibrary;
};

} // namespace Kio
