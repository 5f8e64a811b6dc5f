#include "kioframework/renderer/Renderer.h"
#include "support/ui/ProbeTest.h"

#include <random>

namespace Testing {
namespace {

using namespace Kio;

/// Paints yellow over all that it is allowed to: the upper half beneath its children, the lower half above them.
class Painter : public LControl {
public:
    using LControl::LControl;

private:
    void DrawContent(LRenderer& renderer) override { renderer.FillRect({-50, -50, 200, 70}, {1, 1, 0, 1}, true); }
    void DrawOverlay(LRenderer& renderer) override { renderer.FillRect({-50, 20, 200, 200}, {1, 1, 0, 1}, true); }
};

class ControlDrawingTest : public ProbeTest {
protected:
    ControlDrawingTest()
    {
        Register<Painter>(L"Test.Painter");
        // What shows through a translucent look would betray anything that is painted twice.
        definitions = R"(
            <Colorizers><Colorizer Name="Haze" ColorType="SolidFill" Color="0x800040FF"/></Colorizers>
            <Parts><Part Name="Haze" ColorizerName="Haze" Width="1" Height="1" ResizeType="Stretch"/></Parts>
            <Looks><Look Name="Haze">
                <ClientPart Name="Haze" OffsetLeft="5" OffsetTop="5" OffsetRight="0" OffsetBottom="0"/>
            </Look></Looks>
            <LookLists><LookList Name="Mixed" NumLooks="5">
                <Look Name="Haze" Index="0"/><Look Name="Framed" Index="1"/><Look Name="Red" Index="2"/>
                <Look Name="Green" Index="4"/>
            </LookList></LookLists>)";
    }

    static SkinControl Mixed(std::string name, const LIntRect& rect, std::vector<SkinControl> children = {},
                             std::string attributes = {})
    {
        return Box(std::move(name), rect, std::move(children), std::move(attributes), "Mixed");
    }

    /// Controls of every kind of placement, nested in every way.
    void OpenCrowd()
    {
        const SkinControl nested = Mixed("nested", {30, 30, 50, 30}, {}, R"(ClipToParent="False" Z_Order="2")");
        Open({Mixed("view", {20, 20, 180, 160},
                    {Mixed("a", {10, 10, 80, 60},
                           {Mixed("popup", {60, 50, 90, 70}, {Mixed("row", {0, 5, 120, 20}), nested}, kFloating)}),
                     Mixed("b", {5, 0, 60, 40}, {}, R"(XPositionToControl="a" XPositionRel="1")"),
                     Mixed("header", {0, 90, 300, 15}, {}, R"(YIsDocked="True")"),
                     Mixed("bar", {160, 0, 15, 150}, {nested}, R"(XIsDocked="True" YIsDocked="True")")}),
              Mixed("fitted", {150, 120, 20, 90},
                    {Box("label", {0, 0, 10, 20}, {}, R"(TextOverflowXType="Expand")"),
                     nested,
                     {"Test.Painter", "painter", {5, 30, 40, 40}}},
                    R"(XMinSizeToControl="Children" XMinSizeRel="1")"),
              Mixed("plain", {250, 30, 120, 200}, {Mixed("inner", {20, 20, 60, 60})})});
    }
};

TEST_F(ControlDrawingTest, ChildrenAreClippedUnlessTheyFloat)
{
    Open({Box("owner", {10, 10, 50, 50},
              {Box("high", {90, 20, 40, 40}, {}, R"(ClipToParent="False" Z_Order="1")", "Yellow"),
               Box("low", {60, 0, 40, 40}, {Box("row", {0, 0, 300, 5}, {}, {}, "Black")}, kFloating, "Blue"),
               Box("wide", {-20, 0, 200, 10}, {}, {}, "Red")},
              {}, "Framed"),
          Box("later", {65, 0, 100, 100}, {}, {}, "Green")});

    EXPECT_EQ(Pixel({12, 12}), Color::kRed);
    EXPECT_EQ(Pixel({11, 12}), Color::kBlack) << "The frame";
    EXPECT_EQ(Pixel({62, 12}), Color::kGray);
    EXPECT_EQ(Pixel({80, 30}), Color::kBlue);
    EXPECT_EQ(Pixel({105, 40}), Color::kYellow);
    EXPECT_EQ(Pixel({111, 13}), Color::kBlack);
    EXPECT_EQ(Pixel({112, 13}), Color::kGreen);

    Find("owner/low/row").SetVisible(false);
    EXPECT_EQ(Pixel({111, 13}), Color::kBlue);
}

TEST_F(ControlDrawingTest, HooksPaintWithinTheControlBeneathAndAboveItsChildren)
{
    Open({{"Test.Painter", "it", {10, 10, 40, 40}, "White", {Box("child", {0, 0, 10, 40}, {}, {}, "Red")}}});
    EXPECT_EQ(Pixel({"it", 20, 5}), Color::kYellow);
    EXPECT_EQ(Pixel({"it", 5, 5}), Color::kRed);
    EXPECT_EQ(Pixel({"it", 5, 30}), Color::kYellow);
    EXPECT_EQ(Pixel({"it", 40, 30}), Color::kGray);
}

TEST_F(ControlDrawingTest, WeightsAndRegionsChooseWhatShows)
{
    Open({Mixed("it", {0, 0, 40, 40}, {Box("child", {0, 30, 10, 10})})});
    LControl& it = Find("it");
    it.SetLookIndex(2);
    it.SetLookWeight(4, 1, false);
    it.SetLookRegion(2, RectRegion({0, 0, 10, 10}));
    EXPECT_EQ(it.UpdateLookRegion(4, 2), S_OK);
    EXPECT_EQ(Pixel({5, 5}), Color::kRed);
    EXPECT_EQ(Pixel({15, 5}), Color::kGreen);
    EXPECT_EQ(it.GetLook(99), it.GetLook(2));

    it.ClearLookRegions();
    EXPECT_EQ(Pixel({5, 5}), Color::kGreen);
    EXPECT_EQ(it.UpdateLookRegion(3, 2), E_INVALIDARG);
    EXPECT_EQ(it.SetLookIndex(5), E_INVALIDARG);

    it.SetLookWeight(0, 1.5, true);
    EXPECT_EQ(it.GetFirstWeightedLookIndex(), -1);
    EXPECT_EQ(Pixel("it/child"), Color::kGray);
}

TEST_F(ControlDrawingTest, OnlyWhatShowsAndChangesIsRepainted)
{
    Open({Box("outer", {10, 20, 50, 50},
              {Box("it", {30, 40, 100, 100}), Box("hidden", {0, 0, 9, 9}, {}, R"(IsVisible="False")")})});
    LControl& it = Find("outer/it");
    it.SetText(L"Text");
    EXPECT_EQ(Root().TakeDirtyRegion(), RectRegion({40, 60, 20, 10}));

    it.SetText(L"Text");
    it.SetLookIndex(0);
    it.RecalcRect();
    Find("outer/hidden").SetText(L"Unseen");
    EXPECT_TRUE(Root().TakeDirtyRegion().IsEmpty());
}

TEST_F(ControlDrawingTest, NoChangeLeavesAStalePixel)
{
    OpenCrowd();
    ControlList controls;
    Find("").GetDescendants(controls);
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };

    const auto place = [&](LControl& control) {
        const Axis axis = kAxes[below(2)];
        AxisLayout layout = control.GetLayout().GetAxis(axis);
        layout.position.absolute = below(80) - 10;
        layout.position.docked = below(3) == 0;
        layout.size.absolute = below(12) * 15;
        control.SetAxisLayout(axis, layout.position, layout.size);
    };
    const std::function<void(LControl&)> changes[] = {
        place,
        [&](LControl& control) { control.SetVisible(below(5) != 0); },
        [&](LControl& control) { control.SetClipToParent(below(3) != 0); },
        [&](LControl& control) { control.SetLookWeight(below(5), 1, below(3) != 0); },
        [&](LControl& control) {
            control.SetScrollOffset(LIntPoint{below(30), below(30)}.ToDouble());
        },
        [&](LControl& control) { control.SetText(String(L"Some words to show").Left(below(18))); },
        [&](LControl& control) { control.SetFont({}, static_cast<float>(8 + below(6)), SkinFont::kNoStyle, false); },
        [&](LControl& control) {
            control.SetLookRegion(below(3), RectRegion({0, 0, below(60), below(60)}));
        },
        [&](LControl& control) { control.ApplySkin(control.GetDescriptor()); },
        [&](LControl& control) {
            LControl* parent = control.GetParent();
            control.SetParent(nullptr);
            EXPECT_TRUE(DirtyRepaintMatchesFull());
            control.SetParent(parent);
        },
    };
    for (int step = 0; step < 1500; ++step) {
        LControl& control = *controls[below(controls.size())];
        const int change = below(std::size(changes));
        changes[change](control);
        ASSERT_TRUE(DirtyRepaintMatchesFull())
            << "Step " << step << ": change " << change << " of " << control.GetName();
    }
}

TEST_F(ControlDrawingTest, NoInputLeavesAStalePixelOrABrokenFocusChain)
{
    OpenCrowd();
    ControlList controls;
    Find("").GetDescendants(controls);
    constexpr DragMode kModes[] = {DragMode::None,          DragMode::DragAndDrop, DragMode::Move,
                                   DragMode::MoveAndScroll, DragMode::Resize,      DragMode::ResizeAndScroll,
                                   DragMode::Scroll};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i]->SetDragMode(kModes[i % std::size(kModes)],
                                 DragEdge::kAlongBoth | DragEdge::kRight | DragEdge::kTop);
        if (Probe* probe = dynamic_cast<Probe*>(controls[i].Get())) {
            probe->acceptsDrops = i % 2 == 0;
            probe->scrollLimits = {0, 0, 30, 30};
            probe->onConditions = [probe](const LConditionsParam& change) {
                probe->SetLookIndex(
                    change.Has(Condition::kCapture) ? 2 : change.Has(Condition::kHover | Condition::kHasFocus));
            };
        }
    }

    EXPECT_TRUE(PlayRandomInput(7, 1500, [&] {
        for (const RCPtr<LControl>& control : controls) {
            if (control->HasFocus() != (Root().GetFocusControl() == control) ||
                control->ContainsFocus() != (control->GetFocusedChild() != nullptr))
                return testing::AssertionFailure() << "Wrong focus flags on " << control->GetName();
        }
        return DirtyRepaintMatchesFull();
    }));
}

} // namespace
} // namespace Testing
