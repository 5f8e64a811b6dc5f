#pragma once

#include "kioframework/renderer/Font.h"
#include "kioframework/utilities/storage/PurgableObjectCache.h"
#include "platform/graphics/Text.h"

namespace Kio {

inline constexpr float kPixelsPerPoint = 96.0f / 72.0f;

[[nodiscard]] Platform::FontRequest ToFontRequest(const LFont& font);

/// The texts used last, ready to draw. All renderers share it, so a text measured for layout before there is a window
/// is not shaped again when it is painted.
class ShapedTextCache {
public:
    static ShapedTextCache& Get();

    /// Valid until the next call.
    const Platform::ShapedText& Shape(const String& text, const LFont& font);

    /// How many texts had to be shaped so far.
    std::size_t GetMissCount() const { return mMissCount; }

private:
    static constexpr std::uint32_t kCapacity = 1024;
    static constexpr unsigned kHashBits = 10;

    struct Key {
        std::int32_t fontId = 0;
        String text;

        bool operator==(const Key&) const = default;
    };

    struct Entry final : LRefCountedObject {
        Entry(const String& text, const LFont& font) : shaped(text.ToUtf8(), ToFontRequest(font)) {}

        Platform::ShapedText shaped;
    };

    static std::uint32_t GetHashBits(const Key& key);

    PurgableObjectCache<Entry, Key, Key, &GetSelf<Key>, kHashBits, &GetHashBits> mTexts{kCapacity};
    std::size_t mMissCount = 0;
};

} // namespace Kio
