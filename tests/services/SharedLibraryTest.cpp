#include "platform/system/SharedLibrary.h"

#include "inifilemanager/IniFileManager.h"
#include "platform/system/Folders.h"
#include "support/system/TemporaryFolder.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Testing {
namespace {

using Platform::SharedLibrary;

/// The file whose contents the system shows at that address.
fs::path FileAt(const void* address)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::uintptr_t begin = 0, end = 0;
        char dash = 0;
        std::string permissions, offset, device, inode, path;
        fields >> std::hex >> begin >> dash >> end >> permissions >> offset >> device >> inode >> path;
        if (begin <= reinterpret_cast<std::uintptr_t>(address) && reinterpret_cast<std::uintptr_t>(address) < end)
            return path;
    }
    return {};
}

/// Loads the library and gives one of its entry points.
decltype(&Ini::DoesNodeExist) LoadEntry(SharedLibrary& library, const fs::path& path)
{
    decltype(&Ini::DoesNodeExist) entry = nullptr;
    EXPECT_TRUE(library.Load(path) && library.Find("DoesNodeExist", entry)) << path;
    return entry;
}

TEST(SharedLibraryTest, SecondLoadSharesTheFirstAndACopyIsALibraryOfItsOwn)
{
    const TemporaryFolder folder;
    for (const char* name : {"One.so", "Two.so"})
        fs::copy_file(Platform::ProgramFolder() / "IniFileManager.so", folder / name);

    SharedLibrary first, second, copy;
    const auto entry = LoadEntry(first, folder / "One.so");
    EXPECT_EQ(LoadEntry(second, folder / "One.so"), entry);
    EXPECT_EQ(FileAt(reinterpret_cast<const void*>(entry)), folder / "One.so");
    EXPECT_TRUE(first.Unload());
    EXPECT_EQ(entry(0, "Key"), 0);

    // Held here as well, the library outlasts its last unloading, and still no other file may be taken for it.
    void* const held = dlopen((folder / "One.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(second.Unload());
    EXPECT_EQ(FileAt(reinterpret_cast<const void*>(LoadEntry(copy, folder / "Two.so"))), folder / "Two.so");
    EXPECT_EQ(dlclose(held), 0);
}

} // namespace
} // namespace Testing
