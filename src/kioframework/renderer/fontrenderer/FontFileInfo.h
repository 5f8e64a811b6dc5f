#pragma once

#include "kioframework/renderer/Font.h"

#include <array>
#include <filesystem>
#include <span>

namespace Kio {

struct FontFileName;

/// Where one font is stored.
struct FontFile {
    std::filesystem::path path; ///< Empty when there is no such font.
    int faceIndex = 0;          ///< The font's place in a collection.

    bool operator==(const FontFile&) const = default;
};

/// One installed font family with the files of its four styles, and the process-wide registry of them, for renderers
/// that open font files themselves. For the UI thread.
class LFontFileInfo final : public LRefCountedObject {
public:
    /// Regular, bold, italic and bold italic, numbered by their FontStyle bits.
    static constexpr int kStyleCount = 4;

    LFontFileInfo(String faceName, std::int32_t index) : mFaceName(std::move(faceName)), mIndex(index) {}

    /// Rebuilds the registry from the TrueType fonts and collections in and below the folders, and skips what cannot
    /// be read. Of two files for one style the later wins. Earlier ids lose their meaning.
    static void ScanFontFolder(std::span<const std::filesystem::path> folders);
    static void ClearRegistry();

    /// The family's place in the registry x 4 + the style. A face that is not installed gives the application's
    /// default face or else a common sans-serif one, and a missing style the nearest. Throws a runtime error when
    /// there is none of them.
    static std::int32_t GetFileID(const LFont& font);

    /// Without a path for an id that GetFileID cannot have given.
    static const FontFile& GetFileById(std::int32_t id);
    static String GetFilePathById(std::int32_t id);

private:
    static RCPtr<LFontFileInfo> FindFamily(const String& faceName);
    static RCPtr<LFontFileInfo> FindFamilyOrSubstitute(const String& faceName);
    static void Register(const std::filesystem::path& path, const FontFileName& name);

    void FillMissingStyle(int style);

    String mFaceName;
    std::array<FontFile, kStyleCount> mFiles;
    std::int32_t mIndex;
};

} // namespace Kio
