#pragma once

#include "platform/system/KeyFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace Ini {

/// Ends an operation; its entry point returns the code.
struct Failure {
    std::int32_t code;
};

/// One settings file. It holds no contents: each operation reads the file, and each change replaces it.
/// Every operation fails by throwing a Failure, and then has changed nothing.
class IniFile {
public:
    using Array = std::vector<std::string>;

    IniFile(std::filesystem::path path, std::string productName, std::string version);

    /// Checks that the file can be read, and makes it when it is missing.
    void CheckOrCreate() const;
    void Write() const;

    bool HasNode(const std::string& nodePath) const;
    std::vector<std::string> GetKeys(const std::string& nodePath) const;

    /// Nothing when the key is missing.
    std::optional<std::string> GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value) const;

    Array GetArray(const std::string& nodePath) const;
    void ChangeArray(const std::string& nodePath, const std::function<void(Array&)>& change) const;

private:
    Platform::KeyFile Read() const;

    /// `change` returns false for something that the file cannot hold.
    void Change(const std::function<bool(Platform::KeyFile&)>& change) const;

    const std::filesystem::path mPath;
    const std::string mProductName;
    const std::string mVersion;
};

} // namespace Ini
