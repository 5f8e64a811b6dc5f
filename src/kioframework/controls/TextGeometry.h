#pragma once

#include "kioframework/controlbase/Look.h"

#include <vector>

namespace Kio {

/// Where the characters of a look's text lie, in the coordinates of its control and before any scrolling. A position
/// is the gap before a character, or the end of the text. Holds only until the look or its text changes.
class TextGeometry {
public:
    /// A look that is null or shows no text has every position in the corner of an empty area.
    explicit TextGeometry(const LLook* look);

    /// The box in which the text shows.
    const LIntRect& GetArea() const { return mArea; }

    /// The size of the text, counted from the corner of the area.
    LIntPoint GetExtent() const;

    /// The horizontal scroll offsets that bring the two ends of the text into the area; 0 for an end that is in it.
    double GetLowestScrollOffset() const;
    double GetHighestScrollOffset() const;

    /// One pixel wide.
    LIntRect GetCaretRect(std::int32_t position) const;

    /// The position nearest to the point.
    std::int32_t GetPositionAt(const LIntPoint& point) const;

    /// The characters between two positions.
    RectRegion GetRegion(std::int32_t start, std::int32_t end) const;

    LIntRect GetFirstLineRect() const;

private:
    struct Line {
        String text;
        std::int32_t start = 0; ///< The position of its first character.
        LIntRect rect;

        std::int32_t GetLength() const { return static_cast<std::int32_t>(text.GetLength()); }
    };

    /// The x of a position, or of the nearer end of the line for one that lies outside it.
    std::int32_t GetX(const Line& line, std::int32_t position) const;
    float Measure(const String& text) const;

    LIntRect mArea;
    ConstRCPtr<LFont> mFont;
    std::vector<Line> mLines; ///< Never empty.
};

} // namespace Kio
