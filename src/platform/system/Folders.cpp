#include "platform/system/Folders.h"

#include <glib.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace Platform {
namespace {

/// The XDG rules ask that a relative path in one of these variables be ignored.
fs::path FolderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

fs::path HomeFolder()
{
    const fs::path home = FolderFromEnvironment("HOME");
    return home.empty() ? fs::path(g_get_home_dir()) : home;
}

fs::path BaseFolder(const char* variable, const char* defaultBelowHome)
{
    const fs::path folder = FolderFromEnvironment(variable);
    return folder.empty() ? HomeFolder() / defaultBelowHome : folder;
}

} // namespace

fs::path ProgramFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path UserConfigFolder()
{
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

fs::path UserDataFolder()
{
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

fs::path UserRuntimeFolder()
{
    const fs::path folder = FolderFromEnvironment("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return fs::is_directory(folder, ignored) ? folder : BaseFolder("XDG_CACHE_HOME", ".cache");
}

fs::path UserDocumentsFolder()
{
    const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    return documents ? fs::path(documents) : HomeFolder();
}

std::vector<fs::path> FontFolders()
{
    std::vector<fs::path> folders{UserDataFolder() / "fonts", HomeFolder() / ".fonts"};
    for (const char* const* shared = g_get_system_data_dirs(); *shared; ++shared)
        folders.insert(folders.begin(), fs::path(*shared) / "fonts");
    return folders;
}

} // namespace Platform
