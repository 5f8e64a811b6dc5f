/*
 * Texts are looked up by font id and string, and shaped only when the cache does not hold them.
 */
#include "kioframework/renderer/gdi/ShapedTextCache.h"

namespace Kio {

Platform::FontRequest ToFontRequest(const LFont& font)
{
    const auto has = [&](int bit) { return (font.GetStyle() & bit) != 0; };
    // The size is converted from points to pixels: 12 points give 16.
    return {.family = font.GetFaceName().ToUtf8(),
            .pixelSize = font.GetSize() * kPixelsPerPoint,
            .bold = has(FontStyle::kBold),
            .italic = has(FontStyle::kItalic),
            .underline = has(FontStyle::kUnderline),
            .strikeout = has(FontStyle::kStrikeout)};
}

ShapedTextCache& ShapedTextCache::Get()
{
    static ShapedTextCache cache;
    return cache;
}

std::uint32_t ShapedTextCache::GetHashBits(const Key& key)
{
    // Adding the font id spreads one text in several fonts over different buckets, 0 to 1023.
    return (std::hash<String>()(key.text) + static_cast<std::size_t>(key.fontId)) % (1u << kHashBits);
}

const Platform::ShapedText& ShapedTextCache::Shape(const String& text, const LFont& font)
{
    // Filling an empty slot through this reference is what stores the entry.
    RCPtr<Entry>& entry = mTexts.Get({font.GetUniqueID(), text});
    if (!entry) {
        entry = MakeRC<Entry>(text, font);
        ++mMissCount;
    }
    return entry->shaped;
}

} // namespace Kio
