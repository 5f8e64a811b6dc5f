#pragma once

#include <filesystem>
#include <vector>

/// The folders that the system assigns to the program and its user. None is created here; one that cannot be
/// determined is the empty path.
namespace Platform {

/// The folder that holds the running program's file.
std::filesystem::path ProgramFolder();

/// For the user's settings: `XDG_CONFIG_HOME`, by default ~/.config.
std::filesystem::path UserConfigFolder();

/// For data that programs keep for the user: `XDG_DATA_HOME`, by default ~/.local/share.
std::filesystem::path UserDataFolder();

/// For locks and sockets: `XDG_RUNTIME_DIR` or, in a session that has none, the user's cache folder.
std::filesystem::path UserRuntimeFolder();

/// The documents folder as the desktop names it, or the home folder when it names none.
std::filesystem::path UserDocumentsFolder();

/// Where fonts are installed, the most general place first: "fonts" in each of `XDG_DATA_DIRS` and in the user's data
/// folder, and ~/.fonts. They need not exist.
std::vector<std::filesystem::path> FontFolders();

} // namespace Platform
