/*
 * Finds the font files below the given folders, files them by family and style in one registry,
 * and gives out numbers that stand for a file. ScanFontFolder must run first: it reads the names
 * in each file it finds and passes them to Register. GetFileID then picks a family for a font,
 * fills a gap in its styles and packs family and style into one id, which GetFileById takes apart
 * again. The registry is shared and has no lock.
 */
#include "kioframework/renderer/fontrenderer/FontFileInfo.h"

#include "kioframework/files/File.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/renderer/RendererHost.h"
#include "kioframework/renderer/fontrenderer/FontFileNames.h"

#include <optional>
#include <unordered_map>

namespace Kio {

namespace {

constexpr int kBoldItalicStyle = FontStyle::kBold | FontStyle::kItalic;

struct FontRegistry {
    std::vector<RCPtr<LFontFileInfo>> families;
    std::unordered_map<std::int32_t, RCPtr<LFontFileInfo>> familyOfFont; ///< By the font's unique id.
};

FontRegistry& GetFontRegistry()
{
    static FontRegistry registry;
    return registry;
}

/// Nothing for one that is none of the four styles, such as "light".
std::optional<int> GetStyleOfSubfamily(const String& subfamily)
{
    using namespace FontStyle;
    // The names are in lower case because ReadFontFileNames delivers subfamilies that way.
    static constexpr std::pair<const wchar_t*, int> kStyles[] = {{L"regular", kRegular},
                                                                 {L"book", kRegular},
                                                                 {L"bold", kBold},
                                                                 {L"italic", kItalic},
                                                                 {L"oblique", kItalic},
                                                                 {L"bold italic", kBoldItalicStyle},
                                                                 {L"bold oblique", kBoldItalicStyle}};
    for (const auto& [name, style] : kStyles) {
        if (subfamily == name)
            return style;
    }
    return std::nullopt;
}

/// Links to folders are not followed, since they may form a circle.
std::vector<std::filesystem::path> WithSubfolders(std::span<const std::filesystem::path> roots)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    for (const fs::path& root : roots) {
        // The root itself is listed even when it cannot be walked; the error then ends only this
        // root's loop.
        folders.push_back(root);
        std::error_code error;
        fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            // This test looks through links, so a linked folder is listed and its own files are
            // found, but the walk does not descend into it.
            if (std::error_code ignored; entry->is_directory(ignored))
                folders.push_back(entry->path());
        }
    }
    return folders;
}

std::vector<FontFileName> ReadNamesOfFontFile(const std::filesystem::path& path)
{
    Platform::FileDescriptor file = Platform::FileDescriptor::Open(path, {});
    // The parser jumps about in the file, hence a seek before each read. A short read counts as a
    // failure, and an unknown size becomes 0, which yields no names.
    return ReadFontFileNames(file.GetSize().value_or(0), [&](std::uint64_t offset, std::span<std::uint8_t> buffer) {
        return file.Seek(static_cast<std::int64_t>(offset), Platform::SeekOrigin::Start) &&
               file.Read(std::as_writable_bytes(buffer)) == buffer.size();
    });
}

} // namespace

void LFontFileInfo::ScanFontFolder(std::span<const std::filesystem::path> folders)
{
    ClearRegistry();
    const std::vector<std::filesystem::path> allFolders = WithSubfolders(folders);
    // All single fonts are registered before the first collection, so for the same family and
    // style a font from a collection replaces one from a .ttf file.
    for (const wchar_t* pattern : {L"*.ttf", L"*.ttc"}) {
        for (const std::filesystem::path& folder : allFolders) {
            std::vector<String> files;
            File::FindFiles(File::FromPath(folder), pattern, files);
            for (const String& file : files) {
                const std::filesystem::path path = File::ToPath(file);
                for (const FontFileName& name : ReadNamesOfFontFile(path))
                    Register(path, name);
            }
        }
    }
}

void LFontFileInfo::ClearRegistry()
{
    // Drops the families and the fonts' links to them together; a link left behind would lead to a
    // family whose index no longer fits.
    GetFontRegistry() = {};
}

void LFontFileInfo::Register(const std::filesystem::path& path, const FontFileName& name)
{
    auto& families = GetFontRegistry().families;
    RCPtr<LFontFileInfo> family = FindFamily(name.family);
    // The size is taken before the element is added, so the index equals the family's place in the
    // vector, on which GetFileID and GetFileById rely.
    if (!family)
        family = families.emplace_back(MakeRC<LFontFileInfo>(name.family, static_cast<std::int32_t>(families.size())));

    const std::optional<int> style = GetStyleOfSubfamily(name.subfamily);
    // An unknown style such as "light" only fills an empty regular slot. If "light" comes first it
    // is stored there, a later "regular" replaces it, and another "light" after that changes
    // nothing.
    FontFile& file = family->mFiles[style.value_or(FontStyle::kRegular)];
    if (style || file.path.empty())
        file = {path, name.faceIndex};
}

RCPtr<LFontFileInfo> LFontFileInfo::FindFamily(const String& faceName)
{
    for (const RCPtr<LFontFileInfo>& family : GetFontRegistry().families) {
        if (family->mFaceName == faceName)
            return family;
    }
    return nullptr;
}

RCPtr<LFontFileInfo> LFontFileInfo::FindFamilyOrSubstitute(const String& faceName)
{
    // The desktop's default face is often an alias such as "Sans", which no file carries as its name.
    const RendererHost* host = RendererHost::Find();
    const String defaultFace = host ? host->GetDefaultFontFace() : String();
    for (const String& candidate : {faceName, defaultFace, String(L"Liberation Sans"), String(L"DejaVu Sans")}) {
        if (RCPtr<LFontFileInfo> family = FindFamily(candidate))
            return family;
    }
    ThrowRuntimeError();
}

void LFontFileInfo::FillMissingStyle(int style)
{
    using namespace FontStyle;
    static constexpr int kSubstitutes[kStyleCount][kStyleCount - 1] = {{kBold, kItalic, kBoldItalicStyle},
                                                                       {kBoldItalicStyle, kRegular, kItalic},
                                                                       {kBoldItalicStyle, kRegular, kBold},
                                                                       {kBold, kItalic, kRegular}};
    // The first substitute that has a file fills the slot, and the rest then find it taken. For a
    // missing bold the order is bold italic, regular, italic. Register gives each new family a
    // file, so one of them is there. The copy stays in the family for later calls.
    for (const int substitute : kSubstitutes[style]) {
        if (mFiles[style].path.empty())
            mFiles[style] = mFiles[substitute];
    }
}

std::int32_t LFontFileInfo::GetFileID(const LFont& font)
{
    // Creates an empty entry for a new font. If the lookup below throws, the entry stays null and
    // the next call tries again.
    RCPtr<LFontFileInfo>& family = GetFontRegistry().familyOfFont[font.GetUniqueID()];
    if (!family)
        family = FindFamilyOrSubstitute(font.GetFaceName());
    // Masks out other style bits, so that the style is a valid index from 0 to 3.
    const int style = font.GetStyle() & kBoldItalicStyle;
    family->FillMissingStyle(style);
    // Family 5 in italic, style 2, gives 22; GetFileById gets back 22 / 4 = 5 and 22 % 4 = 2.
    return family->mIndex * kStyleCount + style;
}

const FontFile& LFontFileInfo::GetFileById(std::int32_t id)
{
    static const FontFile none;
    const auto& families = GetFontRegistry().families;
    // The test for negative ids is needed because -1 / 4 is 0 and would pass the upper bound,
    // while -1 % 4 is -1. The reference points into the registry, so it must not be kept across a
    // new scan.
    return id >= 0 && id / kStyleCount < std::ssize(families) ? families[id / kStyleCount]->mFiles[id % kStyleCount]
                                                              : none;
}

String LFontFileInfo::GetFilePathById(std::int32_t id)
{
    return File::FromPath(GetFileById(id).path);
}

} // namespace Kio
