#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& GetPath() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

/// The bytes of a file; none when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view contents);

} // namespace Testing
