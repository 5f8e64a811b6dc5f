#pragma once

#include "support/midi/Bytes.h"

#include <filesystem>

namespace Testing {

/// Favorites files by their 70 value bytes. A file that does not load reads as none.
void WriteFavoriteFile(const std::filesystem::path& file, const Bytes& favorite);
Bytes ReadFavoriteFile(const std::filesystem::path& file);

} // namespace Testing
