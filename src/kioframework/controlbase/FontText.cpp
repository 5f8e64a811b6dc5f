/*
 * Breaks a text into lines and places them in a box, lazily. The setters go through Change, which
 * drops the stored layout when a value differs; the line getters go through GetLines, which
 * rebuilds it by breaking first and placing second. The questions about the widest line and the
 * height for a width work on the text afresh and leave the stored layout alone. Widths come from
 * Measure, whereas the distance between lines is the line height of the font.
 */
#include "kioframework/controlbase/FontText.h"

#include "kioframework/renderer/MeasurementRenderer.h"
#include "kioframework/utilities/storage/StringArray.h"

#include <utility>

namespace Kio {

namespace {

constexpr const wchar_t* kLineSeparator = L"\n";
constexpr std::size_t kNowhere = std::wstring_view::npos;

} // namespace

RCPtr<LFontText> LFontText::Create(const String& text, const ConstRCPtr<LFont>& font)
{
    return MakeRC<LFontText>(text, font);
}

// An empty mLines is the mark for "no layout", so each setter must come through here. Both vectors
// are cleared together because they share their indices.
template <class T>
bool LFontText::Change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    mLines.clear();
    mLineRecords.clear();
    return true;
}

bool LFontText::SetText(const String& text)
{
    return Change(mText, text);
}

bool LFontText::SetFont(const ConstRCPtr<LFont>& font)
{
    return Change(mFont, font);
}

bool LFontText::SetWrap(bool wrap)
{
    return Change(mWrap, wrap);
}

bool LFontText::SetBoxSize(const LIntPoint& size)
{
    return Change(mBoxSize, size);
}

bool LFontText::SetAlignment(const LPointF& alignment)
{
    return Change(mAlignment, alignment);
}

// Builds the layout if there is none. mLines is filled last: if placing the lines throws, it is
// still empty and the next call starts again.
std::uint32_t LFontText::GetLines() const
{
    if (mLines.empty()) {
        std::vector<String> lines = BreakIntoLines(mBoxSize.x);
        mLineRecords = PlaceLines(lines);
        mLines = std::move(lines);
    }
    return static_cast<std::uint32_t>(mLines.size());
}

// The call of GetLines in the condition also builds the layout, so it must come before
// mLineRecords is read. The reference is good only until a setter changes something.
const LRectF& LFontText::GetLine(std::uint32_t index) const
{
    static constexpr LRectF kNoLine;
    return index < GetLines() ? mLineRecords[index] : kNoLine;
}

String LFontText::GetLineText(std::uint32_t index) const
{
    return index < GetLines() ? mLines[index] : String();
}

LIntPoint LFontText::MeasureLines() const
{
    LRectF bounds;
    for (std::uint32_t index = 0; index < GetLines(); ++index)
        bounds = bounds.Union(GetLine(index));
    return bounds.Size().ToFloat().Round();
}

std::int32_t LFontText::GetWidestLineWidth() const
{
    // Rounds up, but not for a mere rounding error.
    constexpr double kAlmostOne = 0.99;
    float widest = 0;
    for (const String& line : SplitString(mText, kLineSeparator))
        widest = std::max(widest, Measure(line).x);
    // A width of 80.005 becomes 80.995 and gives 80, while 80.2 becomes 81.19 and gives 81.
    return RoundToInt(std::trunc(widest + kAlmostOne));
}

std::int32_t LFontText::GetHeightForWidth(std::int32_t width) const
{
    return RoundToInt(static_cast<double>(BreakIntoLines(width).size()) * GetLineHeight());
}

std::vector<String> LFontText::BreakIntoLines(std::int32_t width) const
{
    std::vector<String> lines;
    for (String rest : SplitString(mText, kLineSeparator)) {
        // The body runs at least once, so an empty line between two line feeds still gets its
        // entry.
        do {
            const std::size_t count = mWrap ? GetFitCount(rest, static_cast<float>(width)) : rest.GetLength();
            lines.push_back(rest.Left(count));
            // Drops the spaces at the break, so a wrapped line does not begin with them. The loop
            // ends because GetFitCount returns at least 1 for a text that is not empty.
            rest = rest.Mid(static_cast<std::ptrdiff_t>(count)).TrimStart();
        } while (!rest.IsEmpty());
    }
    return lines;
}

/// The length of the longest start of `text` that fits and ends before a space or after a hyphen. A word that is too
/// wide stays whole.
std::size_t LFontText::GetFitCount(const String& text, float width) const
{
    if (Measure(text).x < width)
        return text.GetLength();

    const auto fits = [&](std::size_t count) { return Measure(text.Left(count)).x <= width; };
    // Shrinks from the right, from one possible break to the next, until a piece fits or cannot be
    // broken further.
    std::wstring_view candidate = text;
    while (!candidate.empty()) {
        if (const std::size_t space = candidate.rfind(L' '); space != kNowhere && space > 0) {
            if (fits(space)) {
                const std::size_t hyphen = candidate.rfind(L'-');
                // In "one two-three" the space is at 3 and the hyphen at 7: the result is 8 if
                // "one two-" fits, otherwise 3.
                return hyphen != kNowhere && hyphen > space && fits(hyphen + 1) ? hyphen + 1 : space;
            }
            candidate = candidate.substr(0, space);
            continue;
        }
        // Leaves out the last character, since a hyphen that ended the previous candidate would
        // otherwise be found again and the loop would never end.
        const std::size_t hyphen = candidate.substr(0, candidate.size() - 1).rfind(L'-');
        if (hyphen == kNowhere)
            break;
        candidate = candidate.substr(0, hyphen + 1);
        if (fits(candidate.size()))
            break;
    }
    return candidate.size();
}

std::vector<LRectF> LFontText::PlaceLines(const std::vector<String>& lines) const
{
    const LPointF box = mBoxSize.ToFloat();
    const auto lineHeight = static_cast<float>(GetLineHeight());
    // Two lines of height 20 in a box of height 100 start at 30 when the alignment is 0.5. A text
    // taller than the box gets a negative start unless it is aligned to the top.
    float y = std::trunc((box.y - static_cast<float>(lines.size()) * lineHeight) * mAlignment.y);

    std::vector<LRectF> records;
    for (const String& line : lines) {
        const LPointF size = Measure(line);
        records.push_back(LRectF::FromOriginAndSize({std::trunc((box.x - size.x) * mAlignment.x), y}, size));
        y += lineHeight;
    }
    return records;
}

LPointF LFontText::Measure(const String& text) const
{
    if (!mFont)
        return {};
    const LRectF box = LMeasurementRenderer::GetCurrent().MeasureString(text, *mFont);
    // Takes the right edge rather than the width, so an offset of the measured box from 0 counts
    // too.
    return {box.Right(), box.height};
}

std::int32_t LFontText::GetLineHeight() const
{
    return mFont ? mFont->GetLineHeight() : 0;
}

} // namespace Kio
