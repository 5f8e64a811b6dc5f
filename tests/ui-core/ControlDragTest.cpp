#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;
using namespace DragEdge;
using testing::ElementsAre;

class ControlDragTest : public ProbeTest {
protected:
    /// The middle of the control lies at (110, 110) of the window.
    Probe& OpenDraggable(DragMode mode, DragEdges edges)
    {
        Open({Box("view", {10, 10, 200, 200}, {Box("it", {80, 80, 40, 40})}),
              Box("bin", {250, 0, 100, 100}, {Box("lid")})});
        At("view/it").SetDragMode(mode, edges);
        return At("view/it");
    }
};

TEST_F(ControlDragTest, DragMovesOrResizesWithinTheParent)
{
    const struct {
        DragMode mode;
        DragEdges edges;
        LIntPoint to;
        LRect rect;
    } cases[] = {
        {DragMode::Move, kAlongBoth, {130, 100}, {100, 70, 40, 40}},
        {DragMode::Move, kAlongY, {130, 100}, {80, 70, 40, 40}},
        {DragMode::Move, kAlongBoth, {390, 0}, {180, -20, 40, 40}},
        {DragMode::Resize, kRight | kBottom, {130, 100}, {80, 80, 60, 30}},
        {DragMode::Resize, kLeft | kTop, {130, 100}, {100, 70, 20, 50}},
        {DragMode::Resize, kLeft | kBottom, {200, 20}, {119, 80, 1, 1}},
    };
    for (const auto& [mode, edges, to, rect] : cases) {
        Probe& it = OpenDraggable(mode, edges);
        NotificationRecorder clicks(it, {NID_LEFT_CLICK});
        Click(it);
        Drag(it, to);
        EXPECT_EQ(it.GetRect(), rect);
        EXPECT_EQ(clicks.Count(), 1) << "A drag is no click";
    }
}

TEST_F(ControlDragTest, ModeSetAtThePressTakesEffectAndLimitsHold)
{
    Probe& it = OpenDraggable(DragMode::None, 0);
    it.dragLimits = {90, 0, 30, 200};
    it.onConditions = [&](const LConditionsParam& change) {
        if (change.Gained(Condition::kLeftDragging))
            it.SetDragMode(DragMode::Move, kAlongX);
    };
    Press(it);
    Move({200, 110});
    EXPECT_EQ(it.GetDragMovement().x, 20);
    Release({0, 110});
    EXPECT_EQ(it.GetPosition().x, 70);
}

TEST_F(ControlDragTest, DragNearAnEdgeScrollsTheParentAndTheControlFollows)
{
    Probe& it = OpenDraggable(DragMode::MoveAndScroll, kAlongBoth);
    LControl& view = Find("view");
    Press(it);
    Move({179, 110});
    EXPECT_EQ(view.GetIdleRequestCount(), 0) << "One pixel short of the margin";

    Move({199, 110});
    desktop.milliseconds += 500;
    Idle();
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{150, 0}));
    EXPECT_EQ(it.GetAbsolutePosition(), (LPoint{179, 90}));

    Move({11, 110});
    AdvanceTime(2s);
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{0, 0}));
    Release();
    EXPECT_EQ(view.GetIdleRequestCount(), 0);
}

TEST_F(ControlDragTest, DroppedControlIsHandedToTheAncestorThatAcceptsIt)
{
    Probe& it = OpenDraggable(DragMode::DragAndDrop, kAlongBoth);
    Probe& bin = At("bin");
    bin.acceptsDrops = true;
    bin.autoScrollEdges = kBottom;
    Find("view").SetScrollOffset({10, 0});

    Press(it);
    Move("bin/lid");
    EXPECT_EQ(it.GetAbsolutePosition(), (LPoint{240, -10})) << "Beyond its parent";
    EXPECT_EQ(Window().cursor, CursorHandle::DropMove);
    Move({230, 250});
    EXPECT_EQ(Window().cursor, CursorHandle::NoDrop);

    Move({300, 79});
    desktop.milliseconds += 100;
    Idle();
    EXPECT_EQ(bin.GetScrollOffset(), (LPoint{0, 15}));
    Release();
    EXPECT_THAT(bin.TakeLog(), ElementsAre("enter", "leave", "enter", "drop it", "leave"));
    EXPECT_EQ(bin.GetIdleRequestCount(), 0);
    EXPECT_EQ(Window().cursor, CursorHandle::Arrow);
    EXPECT_EQ(it.GetAbsolutePosition(), (LPoint{280, 59}));
    EXPECT_FALSE(it.IsUnclipped(false) || it.IsDocked(Axis::X) || it.IsDocked(Axis::Y));
}

TEST_F(ControlDragTest, ContentFollowsTheDragAndGlidesOnlyAfterAQuickRelease)
{
    const struct {
        std::chrono::milliseconds move, rest;
        bool glides;
    } cases[] = {{10ms, 99ms, true}, {10ms, 100ms, false}, {25ms, 0ms, false}};
    for (const auto& [move, rest, glides] : cases) {
        Probe& it = OpenDraggable(DragMode::Scroll, kAlongY);
        Press(it);
        Move({110, 109});
        for (const int y : {90, 70, 50}) {
            AdvanceTime(move);
            Move({y, y});
        }
        AdvanceTime(rest);
        Release();
        const LPoint released = it.GetScrollOffset();
        EXPECT_EQ(released, (LPoint{0, 60}));

        AdvanceTime(1s);
        EXPECT_EQ(it.GetScrollOffset().y - released.y, glides ? 2000 : 0);
        AdvanceTime(3s);
        EXPECT_NEAR(it.GetScrollOffset().y - released.y, glides ? 4000 : 0, 50);
        EXPECT_EQ(it.GetIdleRequestCount(), 0);
    }
}

} // namespace
} // namespace Testing
