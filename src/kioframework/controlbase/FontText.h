#pragma once

#include "kioframework/renderer/Font.h"
#include "kioframework/utilities/storage/Geometry.h"

#include <cstdint>
#include <vector>

namespace Kio {

/// A text laid out in a box: split at line feeds, wrapped on request, and aligned.
///
/// The layout is made on first use and kept until a value really changes. Without a font everything measures 0.
class LFontText : public LRefCountedObject {
public:
    LFontText(String text, ConstRCPtr<LFont> font) : mText(std::move(text)), mFont(std::move(font)) {}

    /// At the top left of an empty box, without wrapping.
    static RCPtr<LFontText> Create(const String& text, const ConstRCPtr<LFont>& font);

    // The setters answer whether the value changed.
    bool SetText(const String& text);
    bool SetFont(const ConstRCPtr<LFont>& font);
    bool SetWrap(bool wrap);
    bool SetBoxSize(const LIntPoint& size);

    /// 0 is left or top, 0.5 the middle, 1 right or bottom.
    bool SetAlignment(const LPointF& alignment);

    const String& GetText() const { return mText; }
    const ConstRCPtr<LFont>& GetFont() const { return mFont; }
    const LIntPoint& GetBoxSize() const { return mBoxSize; }

    /// The number of lines; an empty text has one.
    std::uint32_t GetLines() const;

    /// Where a line lies in the box; all zero when there is no such line.
    const LRectF& GetLine(std::uint32_t index) const;

    /// Empty when there is no such line.
    String GetLineText(std::uint32_t index) const;

    /// The size of the smallest rectangle that holds all lines and the box's top left corner.
    LIntPoint MeasureLines() const;

    /// The width that the text needs without wrapping.
    std::int32_t GetWidestLineWidth() const;

    /// The height that the text would have in a box of that width.
    std::int32_t GetHeightForWidth(std::int32_t width) const;

private:
    /// Stores a value that differs, and discards the layout.
    template <class T>
    bool Change(T& field, const T& value);

    std::vector<String> BreakIntoLines(std::int32_t width) const;
    std::size_t GetFitCount(const String& text, float width) const;
    std::vector<LRectF> PlaceLines(const std::vector<String>& lines) const;
    LPointF Measure(const String& text) const;
    std::int32_t GetLineHeight() const;

    String mText;
    ConstRCPtr<LFont> mFont;
    LPointF mAlignment;
    bool mWrap = false;
    LIntPoint mBoxSize;

    // The layout; empty until it is needed.
    mutable std::vector<String> mLines;
    mutable std::vector<LRectF> mLineRecords;
};

} // namespace Kio
