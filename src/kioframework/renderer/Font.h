#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/utilities/storage/RCPtrArray.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// The bits of a font's style.
namespace FontStyle {
inline constexpr int kRegular = 0;
inline constexpr int kBold = 1;
inline constexpr int kItalic = 2;
inline constexpr int kUnderline = 4;
inline constexpr int kStrikeout = 8;
} // namespace FontStyle

/// In pixels.
struct FontMetrics {
    int lineHeight = -1; ///< Negative while unknown.
    int ascent = 0;      ///< Negative: where the top of a line lies, seen from its baseline.
    int descent = 0;

    bool operator==(const FontMetrics&) const = default;
};

/// An interned font description: equal descriptions are one object, so fonts compare by address. For the UI thread.
class LFont final : public LRefCountedObject {
public:
    /// The case of `face` does not matter. `size` is in points at 96 dots per inch, whatever the screen.
    static ConstRCPtr<LFont> Get(const String& face, float size, int style);

    /// Every font made so far.
    static RCPtrArray<LFont>& GetFontArray();

    const String& GetFaceName() const { return mFaceName; }
    float GetSize() const { return mSize; }
    int GetStyle() const { return mStyle; }
    /// Counts from 1 in the order of creation.
    std::int32_t GetUniqueID() const { return mUniqueId; }

    /// Asks the current measurement renderer for the metrics unless they are known; returns the line height.
    int Resolve() const { return GetMetrics().lineHeight; }
    int GetLineHeight() const { return GetMetrics().lineHeight; }
    int GetAscent() const { return GetMetrics().ascent; }
    int GetDescent() const { return GetMetrics().descent; }

    /// Face, size and style.
    String ToString() const override;
    /// Leaves the list of fonts; E_FAIL when it is not in it.
    Result Detach() override;

private:
    LFont(String face, float size, int style);

    const FontMetrics& GetMetrics() const;

    String mFaceName;
    float mSize;
    int mStyle;
    std::int32_t mUniqueId;
    mutable FontMetrics mMetrics;
};

} // namespace Kio
