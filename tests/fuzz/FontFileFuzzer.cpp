// Any bytes as an installed font file. The registry's scan reads from the file what the names reader finds in its
// bytes, registers each family under it, and gives every style of a family the file and one of its fonts.
//
// The file is a collection (.ttc) when the input begins with the collection's tag, else a single font (.ttf).

#include "fuzz/FuzzCheck.h"
#include "kioframework/renderer/fontrenderer/FontFileInfo.h"
#include "kioframework/renderer/fontrenderer/FontFileNames.h"
#include "support/system/TemporaryFolder.h"

#include <set>

using namespace Kio;
using namespace Testing;

namespace {

constexpr int kStyles[] = {FontStyle::kRegular, FontStyle::kBold, FontStyle::kItalic,
                           FontStyle::kBold | FontStyle::kItalic | 4 | 8};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = folder / (bytes.starts_with("ttcf") ? "Fuzzed.ttc" : "Fuzzed.ttf");
    std::filesystem::remove_all(folder.GetPath() / "Fuzzed.ttc");
    std::filesystem::remove_all(folder.GetPath() / "Fuzzed.ttf");
    WriteFile(file, bytes);

    const std::vector<FontFileName> names = ReadFontFileNames({data, size});
    const std::vector<std::filesystem::path> folders{folder.GetPath()};
    LFontFileInfo::ScanFontFolder(folders);

    std::set<String> families;
    for (const FontFileName& name : names) {
        Require(!name.family.IsEmpty() && !name.subfamily.IsEmpty(), "A name has a family and a subfamily");
        Require(name.subfamily == name.subfamily.ToLower(), "A subfamily is in lower case");
        families.insert(name.family);
    }
    for (const String& family : families) {
        for (const int style : kStyles) {
            const FontFile& font = LFontFileInfo::GetFileById(LFontFileInfo::GetFileID(*LFont::Get(family, 10, style)));
            Require(font.path == file, "Every style of a family that the file names is in the file");
            Require(std::ranges::any_of(names,
                                        [&](const FontFileName& name) {
                                            return name.family.ToLower() == family.ToLower() &&
                                                   name.faceIndex == font.faceIndex;
                                        }),
                    "A style opens a font of its family, whose name, as that of every font, may differ in case");
        }
    }
    Require(LFontFileInfo::GetFileById(static_cast<std::int32_t>(families.size()) * LFontFileInfo::kStyleCount)
                .path.empty(),
            "The registry holds only the families of the file");
    LFontFileInfo::ClearRegistry();
    LFont::GetFontArray().RemoveAt(0, LFont::GetFontArray().GetCount()); // Fonts stay until they leave this list.
    return 0;
}
