/*
 * Checks how text is split into lines, aligned and measured, with a fake renderer in place of real
 * fonts so that the expected pixels can be worked out by hand. The measurer makes itself the
 * current renderer, the text object asks it for sizes, and GetLines shows the resulting split.
 * Setters report whether they changed something, and only a change may lead to new measuring.
 */
#include "kioframework/controlbase/FontText.h"

#include "kioframework/renderer/MeasurementRenderer.h"
#include "support/rendering/Printers.h"

#include <gtest/gtest.h>

namespace Kio {
namespace {

/// Every character takes 10 pixels, and every line 20.
class FixedPitchMeasurer : public LMeasurementRenderer {
public:
    // Has to run before the text under test measures anything, which is why the fixture declares
    // its measurer ahead of its text.
    FixedPitchMeasurer() { SetCurrent(this); }

    Result GetFontMetrics(const LFont&, FontMetrics& metrics) override
    {
        metrics = {20, -15, 5};
        return S_OK;
    }

    LRectF MeasureString(const String& text, const LFont&) override
    {
        ++measurements;
        // Partly as an offset, which counts as width.
        return text.IsEmpty() ? LRectF() : LRectF{2, -15, 10.0f * static_cast<float>(text.GetLength()) - 2, 20};
    }

    int measurements = 0;
};

class FontText : public testing::Test {
protected:
    std::string GetLines() const
    {
        // The brackets make empty lines and leftover spaces visible in the comparison.
        std::string lines;
        for (std::uint32_t index = 0; index < mText.GetLines(); ++index)
            lines += '[' + mText.GetLineText(index).ToUtf8() + ']';
        return lines;
    }

    FixedPitchMeasurer mMeasurer;
    LFontText mText{{}, LFont::Get(L"Fixed pitch", 10, FontStyle::kRegular)};
};

TEST_F(FontText, BreaksAtLineFeedsAndWrapsAtSpacesAndHyphens)
{
    // A width of 50 holds exactly five characters, so "aa bb" just fits. Spaces at a break are
    // dropped while a hyphen stays on its line, a word that is too long is left whole, and width 0
    // breaks at every chance.
    const struct {
        const wchar_t* text;
        std::int32_t width;
        const char* lines;
    } cases[] = {
        {L"", 50, "[]"},
        {L"a\n\nb\n", 50, "[a][][b]"},
        {L"aa bb cc", 50, "[aa bb][cc]"},
        {L"alpha   beta ", 50, "[alpha][beta]"},
        {L"well-known", 60, "[well-][known]"},
        {L"a well-known", 70, "[a well-][known]"},
        {L"a well-known", 60, "[a][well-][known]"},
        {L"a-b-c-d", 40, "[a-b-][c-d]"},
        {L"overlong word", 30, "[overlong][word]"},
        {L" a -- b", 0, "[ a][-][-][b]"},
    };
    mText.SetWrap(true);
    for (const auto& [text, width, lines] : cases) {
        mText.SetText(text);
        mText.SetBoxSize({width, 100});
        EXPECT_EQ(GetLines(), lines);
    }
}

TEST_F(FontText, AlignsItsLinesInTheBox)
{
    mText.SetText(L"abc\nabcde");
    mText.SetBoxSize({100, 51});
    mText.SetAlignment({1, 0.5f});
    // Aligned right, 30 pixels start at 100 - 30 = 70. Centered, two lines leave 51 - 40 = 11
    // pixels, and half of that is rounded down to 5.
    EXPECT_EQ(mText.GetLine(0), (LRectF{70, 5, 30, 20}));
    EXPECT_EQ(mText.GetLine(1), (LRectF{50, 25, 50, 20}));
    EXPECT_EQ(mText.GetLine(2), LRectF());
    // Reaches from the box's corner to the far end of the lines, 5 + 40 = 45 down, and is thus not
    // the bare text size of 50 by 40.
    EXPECT_EQ(mText.MeasureLines(), (LIntPoint{100, 45}));

    mText.SetText(L"");
    EXPECT_EQ(mText.GetLine(0).y, 15);
}

TEST_F(FontText, TellsTheRoomItNeedsWhateverItsBox)
{
    mText.SetText(L"aa bb cc\nd");
    EXPECT_EQ(mText.GetHeightForWidth(25), 40);
    mText.SetWrap(true);
    // At width 25 each pair of letters gets its own line, which with "d" makes 4 * 20 = 80.
    EXPECT_EQ(mText.GetHeightForWidth(25), 80);
    // The widest line is taken before wrapping: "aa bb cc" has 8 characters.
    EXPECT_EQ(mText.GetWidestLineWidth(), 80);
}

TEST_F(FontText, MeasuresAgainOnlyAfterARealChange)
{
    mText.SetText(L"a b");
    EXPECT_EQ(GetLines(), "[a b]");
    mMeasurer.measurements = 0;

    EXPECT_FALSE(mText.SetText(L"a b") || mText.SetFont(mText.GetFont()) || mText.SetWrap(false) ||
                 mText.SetBoxSize({}) || mText.SetAlignment({}));
    EXPECT_EQ(GetLines(), "[a b]");
    EXPECT_EQ(mMeasurer.measurements, 0);

    EXPECT_TRUE(mText.SetWrap(true));
    // The box is still empty, so its width of 0 wraps at the space.
    EXPECT_EQ(GetLines(), "[a][b]");
    EXPECT_TRUE(mText.SetFont(nullptr));
    EXPECT_EQ(mText.MeasureLines(), LIntPoint());
}

} // namespace
} // namespace Kio
