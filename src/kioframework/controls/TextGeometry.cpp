/*
 * Turns the lines of a look's laid-out text into pixel positions for carets, hit tests, selections
 * and scroll limits. The constructor takes over the font, the text box and each line with its
 * start and rectangle; after that the methods only read this copy. GetX maps a position to an x by
 * measuring the start of a line, and the caret, the hit test and the selection region all rest on
 * it, so they agree with each other.
 */
#include "kioframework/controls/TextGeometry.h"

#include "kioframework/renderer/MeasurementRenderer.h"

#include <algorithm>
#include <numeric>

namespace Kio {

namespace {

constexpr std::int32_t kCaretWidth = 1;

} // namespace

TextGeometry::TextGeometry(const LLook* look)
{
    const LFontText* fontText = look ? look->GetFontText() : nullptr;
    if (!fontText || !fontText->GetFont()) {
        // One empty line stands in, so that code which takes the first or last line finds one.
        // Without a font Measure gives 0, and every x is that of this line's rectangle.
        mLines.emplace_back();
        return;
    }

    mArea = look->GetTextBox();
    mFont = fontText->GetFont();
    const String& text = fontText->GetText();
    std::int32_t next = 0;
    for (std::uint32_t index = 0; index < fontText->GetLines(); ++index) {
        Line& line = mLines.emplace_back(Line{fontText->GetLineText(index), 0, fontText->GetLine(index).ToIntRect()});
        // The look gives line rectangles relative to the text box; the origin brings them into the
        // control's coordinates.
        line.rect = line.rect.Translated(mArea.Origin());
        line.rect.height = mFont->GetLineHeight();

        // The blanks and the line feed at which the text was broken belong to no line.
        line.start = std::max(text.Find(line.text, next), next);
        next = line.start + line.GetLength();
        // Stepping over the line feed lets the search for the next line begin at its own text. In
        // "ab\ncd" the first line starts at 0 and ends at 2, the line feed makes next 3, and "cd"
        // is found there.
        next += text[next] == L'\n' ? 1 : 0;
    }
}

float TextGeometry::Measure(const String& text) const
{
    return mFont ? LMeasurementRenderer::GetCurrent().MeasureString(text, *mFont).width : 0;
}

std::int32_t TextGeometry::GetX(const Line& line, std::int32_t position) const
{
    // Every width includes the renderer's padding, except that of an empty text.
    const std::int32_t count = std::clamp(position - line.start, 0, line.GetLength());
    // With nothing to measure, the padding is worked out from digits. If a digit is 7 wide and the
    // padding 4, twice "0" is 22 and "00" is 18, which leaves 4.
    const float width = count > 0 ? Measure(line.text.Left(count)) : 2 * Measure(L"0") - Measure(L"00");
    return line.rect.x + std::max(RoundToInt(width) - kCaretWidth, 0);
}

LIntPoint TextGeometry::GetExtent() const
{
    LIntPoint corner = mArea.Origin();
    for (const Line& line : mLines)
        corner = {std::max(corner.x, line.rect.Right()), std::max(corner.y, line.rect.Bottom())};
    // The corner starts at the area's origin, so neither part of the size can be negative.
    return corner - mArea.Origin();
}

double TextGeometry::GetLowestScrollOffset() const
{
    const Line& leftmost = *std::ranges::min_element(mLines, {}, [](const Line& line) { return line.rect.x; });
    // Text that begins left of the area gives a negative offset: a line at -5 in an area at 10
    // gives -15.
    return std::min(leftmost.rect.x - mArea.x, 0);
}

double TextGeometry::GetHighestScrollOffset() const
{
    return std::max(GetExtent().x - mArea.width, 0);
}

LIntRect TextGeometry::GetCaretRect(std::int32_t position) const
{
    // Finds the last line that starts at or before the position. With starts 0, 4 and 9, position
    // 4 belongs to the second line. The search skips the first line so that std::prev has one to
    // return, and a position in the blanks between two lines falls to the end of the earlier one.
    const auto next = std::ranges::upper_bound(mLines.begin() + 1, mLines.end(), position, {}, &Line::start);
    const Line& line = *std::prev(next);
    return {GetX(line, position), line.rect.y, kCaretWidth, line.rect.height};
}

std::int32_t TextGeometry::GetPositionAt(const LIntPoint& point) const
{
    // The last line is left out of the search and is the answer when no other matches, so a point
    // below the text still gets a line.
    const Line& line = *std::find_if(mLines.begin(), mLines.end() - 1,
                                     [&](const Line& candidate) { return point.y < candidate.rect.Bottom(); });

    // The first character whose middle lies right of the point.
    std::int32_t first = line.start;
    std::int32_t last = line.start + line.GetLength();
    while (first < last) {
        const std::int32_t middle = std::midpoint(first, last);
        // The halving works because x does not fall as the position grows. For a character from 10
        // to 18 the middle is 14: a point at 13 gives the gap before it, one at 14 the gap after.
        if (point.x < std::midpoint<double>(GetX(line, middle), GetX(line, middle + 1)))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

RectRegion TextGeometry::GetRegion(std::int32_t start, std::int32_t end) const
{
    RectRegion region;
    for (const Line& line : mLines) {
        // A range that ends where the line starts, or starts where the line ends, adds nothing.
        // GetX clamps both ends, so a line in the middle of a longer range is covered over its
        // whole text.
        if (start < line.start + line.GetLength() && end > line.start)
            region.AddRect(LIntRect::FromEdges(GetX(line, start), line.rect.y, GetX(line, end), line.rect.Bottom()));
    }
    return region;
}

LIntRect TextGeometry::GetFirstLineRect() const
{
    return mLines.front().rect;
}

} // namespace Kio
