/*
 * Tests a splitter between two panes, once for each axis. The window is square and the helpers
 * read or build only the coordinate along the axis, so the same numbers hold both ways. Tests open
 * panes with given sizes and limits, drag the splitter or resize the window, and check where the
 * panes end up.
 */
#include "controls/PaneSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

/// The parameter is the axis on which the splitter moves, in a box that fills the window.
class SplitterTest : public ControlsTest, public testing::WithParamInterface<Axis> {
protected:
    static constexpr int kLength = 300;

    void OpenPanes(std::vector<SkinControl> panes)
    {
        SkinControl main = MainControl(std::move(panes));
        main.rect.width = main.rect.height = kLength;
        OpenXml(SkinXml({{main}}));
    }

    void OpenPanes(const PaneSizes& sizes) { OpenPanes(SplitPanes(GetParam(), sizes)); }

    LIntPoint At(int along, int across = 50) const
    {
        return GetParam() == Axis::X ? LIntPoint{along, across} : LIntPoint{across, along};
    }

    // Both sides change together, which keeps the window square for either axis.
    void Resize(int length)
    {
        Window().ResizeByUser({length, length});
        Idle();
    }

    double Place(const char* path) { return Find(path).GetPosition().Axis(GetParam()); }
    double Size(const char* path) { return Find(path).GetSize().Axis(GetParam()); }
};

TEST_P(SplitterTest, DragResizesBothPanesAsItGoes)
{
    OpenPanes({100, 0, 0});
    Move(At(102));
    EXPECT_EQ(Window().cursor, GetParam() == Axis::X ? Platform::Cursor::SizeWE : Platform::Cursor::SizeNS);
    // A click without movement must leave the pane at 100.
    Click(At(102));
    EXPECT_EQ(Size("first"), 100);

    Press();
    // The pointer moved by 30 from where it gripped the splitter, so the first pane grows from 100
    // to 130, and the second gets what is left.
    Move(At(132, 90));
    EXPECT_EQ(Size("first"), 130);
    EXPECT_EQ(Find("splitter").GetPosition(), At(130, 0).ToDouble());
    EXPECT_EQ(Size("second"), kLength - 130 - kSplitterThickness);
    Move(At(133));
    EXPECT_EQ(Pixel("splitter"), StateColor(LookIndex::kPressed + LookIndex::kFocusedOffset));
    Release();

    // It follows the pane again.
    Find("first").SetAxisLayout(GetParam(), {}, {.absolute = 60});
    EXPECT_EQ(Place("splitter"), 60);
    EXPECT_TRUE(DirtyRepaintMatchesFull());
}

TEST_P(SplitterTest, SizeLimitsOfBothPanesStopTheDrag)
{
    // The tighter limit wins at each end. In the second case the first pane could shrink to 50,
    // but the second may not exceed 220, so the splitter stops earlier; upwards, the first pane's
    // maximum of 150 comes before the second one's minimum of 80.
    const struct {
        PaneSizes sizes;
        int lowest, highest;
    } kCases[] = {
        {{100, 50, 80}, 50, kLength - 80 - kSplitterThickness},
        {{100, 50, 80, 150, 220}, kLength - 220 - kSplitterThickness, 150},
    };
    for (const auto& [sizes, lowest, highest] : kCases) {
        OpenPanes(sizes);
        Press(At(104));
        Move(At(1));
        EXPECT_EQ(Place("splitter"), lowest);
        Release(At(kLength - 1));
        EXPECT_EQ(Place("splitter"), highest);
        EXPECT_EQ(Size("first"), highest);
    }
}

TEST_P(SplitterTest, DragNearTheEdgeDoesNotScrollThePanesAway)
{
    OpenPanes({100, 0, 5});
    Press(At(102));
    // Holds the drag near the edge for a second, long enough for automatic scrolling to show if it
    // were active.
    Move(At(kLength - 20));
    AdvanceTime(1s);
    EXPECT_EQ(Find("").GetScrollOffset(), LPoint{});
}

TEST_P(SplitterTest, ShrinkingWindowPushesItBackAndLeavesTheFocusAlone)
{
    std::vector<SkinControl> panes = SplitPanes(GetParam(), {150, 0, 100});
    // The focus goes to the second child, so that a reset to the first one would be noticed.
    panes[0].children = {{.name = "a", .rect = {0, 0, 9, 9}}, {.name = "b", .rect = {10, 10, 9, 9}}};
    OpenPanes(panes);
    Click("first/b");
    Resize(280);
    EXPECT_EQ(Size("first"), 150);
    Resize(200);
    // The second pane insists on its 100, so of 200 the first keeps 100 less the splitter.
    EXPECT_EQ(Size("first"), 100 - kSplitterThickness);
    EXPECT_EQ(Place("second"), 100);
    EXPECT_EQ(FocusPath(), "first/b");
}

TEST_P(SplitterTest, MeasuringAPaneLeavesASplitterInsideItInPlace)
{
    std::vector<SkinControl> panes = SplitPanes(GetParam(), {100, 0, 30});
    // The inner splitter has the same axis, so measuring the outer pane's minimum could disturb
    // it. The outer drag of 10 must leave the inner pane at 80.
    panes[2].children = SplitPanes(GetParam(), {80, 10, 10});
    OpenPanes(panes);
    Drag(At(102), At(112));
    EXPECT_EQ(Size("first"), 110);
    EXPECT_EQ(Size("second/first"), 80);
}

TEST_P(SplitterTest, WithoutAPaneBeforeItItMovesFreely)
{
    std::vector<SkinControl> panes = SplitPanes(GetParam(), {100, 50, 80});
    // The splitter now starts at 0, and only the minimum of 80 behind it limits the drag.
    panes.erase(panes.begin());
    OpenPanes(panes);
    Drag(At(2), At(kLength - 1));
    EXPECT_EQ(Size("second"), 80);
    EXPECT_EQ(Place("second"), kLength - 80);
}

INSTANTIATE_TEST_SUITE_P(Axes, SplitterTest, testing::ValuesIn(kAxes),
                         [](const auto& test) { return test.param == Axis::X ? "X" : "Y"; });

} // namespace
} // namespace Testing
