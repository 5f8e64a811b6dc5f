/*
 * Checks what the mouse does to controls: which one lies under a point, which notifications and
 * conditions a press, release, drag or wheel turn causes, and how hover and cursor follow. Tests
 * move a simulated pointer over small trees of boxes and compare recorded notifications with an
 * expected order. Hover and capture carry over from one step to the next within a test, so
 * inserting or moving a step changes what later ones see.
 */
#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;
using testing::IsEmpty;

class ControlPointerTest : public ProbeTest {
protected:
    std::string NameAt(int x, int y)
    {
        const RCPtr<LControl> control = Root().HitTest({x, y}, false).control;
        return control ? control->GetName().ToUtf8() : "(none)";
    }
};

TEST_F(ControlPointerTest, HitTestFindsTheTopmostOpaqueControl)
{
    // The owner's client area starts at 12, 12 and ends at 58. It cuts off its wide child, but not
    // the floating one, which lies at 112, 12 above the cover, nor the one with ClipToParent off,
    // which lies at 142, 32 and overlaps it.
    Open({Box("owner", {10, 10, 50, 50},
              {Box("cutOff", {-20, 0, 200, 10}), Box("low", {100, 0, 40, 40}, {Box("row", {0, 0, 40, 10})}, kFloating),
               Box("high", {130, 20, 40, 40}, {}, R"(ClipToParent="False" Z_Order="1")")},
              {}, "Framed"),
          Box("cover", {100, 0, 100, 100}), Box("glass", {200, 0, 50, 50}, {Box("onGlass", {0, 0, 5, 5})}, {}, "Clear"),
          Box("lookless", {300, 0, 50, 50}, {Box("unseen")}, {}, "NoSuchLooks"),
          Box("hidden", {0, 200, 50, 50}, {Box("floats", {0, 0, 9, 9}, {}, kFloating)}, R"(IsVisible="False")")});

    // A control with a clear look lets the point through but its opaque child is still found,
    // whereas a missing look or a hidden control takes its children out of the search. At 400 the
    // point is just outside the window.
    const struct {
        int x, y;
        const char* name;
    } cases[] = {
        {12, 12, "cutOff"},       {11, 12, "owner"},       {70, 12, "mainControl"}, {105, 5, "cover"},
        {115, 15, "row"},         {115, 30, "low"},        {145, 40, "high"},       {202, 2, "onGlass"},
        {220, 20, "mainControl"}, {305, 5, "mainControl"}, {2, 202, "mainControl"}, {400, 5, "(none)"},
    };
    for (const auto& [x, y, name] : cases)
        EXPECT_EQ(NameAt(x, y), name) << x << ", " << y;
    // The point comes back relative to the control found: the row starts at 112, 12, so 115, 16
    // becomes 3, 4.
    EXPECT_EQ(Root().HitTest({115, 16}, false).point, (LIntPoint{3, 4}));
}

TEST_F(ControlPointerTest, ClickAnnouncesItsStepsInOrder)
{
    // "first" takes the initial focus, so that the press on the other box has a focus change to
    // announce.
    Open({Box("first"), Box("it", {50, 50, 20, 20})});
    NotificationRecorder events(Find("it"), {NID_HOVER_CONDITION_CHANGE, NID_HAS_FOCUS_CONDITION_CHANGE, NID_MOUSE_DOWN,
                                             NID_CAPTURE_CONDITION_CHANGE, NID_LEFT_DRAG_CONDITION_CHANGE, NID_MOUSE_UP,
                                             NID_LEFT_CLICK});
    std::vector<Conditions> buttonStates;
    // Two notifications of the drag condition look alike in the list above them, so the masked
    // conditions are kept as well: armed, then dragging, then neither.
    At("it").onConditions = [&](const LConditionsParam& change) {
        if (change.Changed(Condition::kAnyArmed | Condition::kAnyDragging))
            buttonStates.push_back(change.conditions & (Condition::kAnyArmed | Condition::kAnyDragging));
    };

    Press({"it", 3, 4});
    EXPECT_THAT(events.Take(), ElementsAre(NID_HOVER_CONDITION_CHANGE, NID_HAS_FOCUS_CONDITION_CHANGE, NID_MOUSE_DOWN,
                                           NID_CAPTURE_CONDITION_CHANGE, NID_LEFT_DRAG_CONDITION_CHANGE,
                                           NID_LEFT_DRAG_CONDITION_CHANGE));
    // Condition changes report the point in window coordinates, 50 + 3 and 50 + 4; the mouse
    // button notification below gives it relative to the control.
    EXPECT_EQ(events.Last<LConditionsParam>().point, (LPoint{53, 54}));
    Release();
    EXPECT_EQ(events.Last<LMouseButtonParam>().point, (LIntPoint{3, 4}));
    EXPECT_THAT(events.Take(), ElementsAre(NID_MOUSE_UP, NID_CAPTURE_CONDITION_CHANGE, NID_LEFT_DRAG_CONDITION_CHANGE,
                                           NID_LEFT_CLICK));
    EXPECT_THAT(buttonStates, ElementsAre(Condition::kLeftArmed, Condition::kLeftDragging, 0));
    // The function refers to a local variable and must be gone before that variable is, since the
    // control lives on until the window closes.
    At("it").onConditions = nullptr;
}

TEST_F(ControlPointerTest, OnlyAReleaseOverTheEnabledPressedControlClicks)
{
    Open({Box("it"), Box("other", {50, 0, 20, 20})});
    NotificationRecorder clicks(Find("it"), {NID_LEFT_CLICK, NID_MIDDLE_CLICK, NID_RIGHT_CLICK});

    // Three presses that must not click: released over another control, released after an ancestor
    // was disabled, and made while it still is.
    Drag("it", "other");
    EXPECT_TRUE(Find("other").IsPointerInside());
    Press("it");
    Find("").SetEnabled(false);
    Release();
    Click("it");
    Find("").SetEnabled(true);
    EXPECT_THAT(clicks.Take(), IsEmpty());

    Press("it");
    // Leaving and coming back before the release still counts as a click.
    Move("other");
    Release("it");
    Click("it", MouseButton::Middle);
    RightClick("it");
    EXPECT_THAT(clicks.Take(), ElementsAre(NID_LEFT_CLICK, NID_MIDDLE_CLICK, NID_RIGHT_CLICK));

    DoubleClick("it");
    EXPECT_EQ(clicks.Count(), 2);
    EXPECT_TRUE(clicks.Last<LMouseButtonParam>().isDoubleClick);
    EXPECT_EQ(Find("it").OnMouseDown(nullptr), InputResult::Invalid);
}

TEST_F(ControlPointerTest, DragHandedToAnotherControlLeavesTheFirstAtRest)
{
    Open({Box("box"), Box("list", {50, 0, 20, 20})});
    // The handler runs while the box is still being armed and starts a drag in the list, which
    // takes over the capture. The box must then not finish its own start, and its last
    // notification has to show it unarmed.
    At("box").onConditions = [this](const LConditionsParam& change) {
        if (change.Gained(Condition::kLeftArmed))
            Find("list").OnDragStart(MouseButton::Left, {});
    };
    NotificationRecorder changes(Find("box"), {NID_LEFT_DRAG_CONDITION_CHANGE});

    Press("box");
    EXPECT_FALSE(Find("box").HasCondition(Condition::kCapture | Condition::kAnyArmed | Condition::kAnyDragging));
    EXPECT_FALSE(changes.Last<LConditionsParam>().Has(Condition::kLeftArmed)) << "The last word is the true one";
    EXPECT_TRUE(Find("list").HasCondition(Condition::kLeftDragging));

    Release();
    // A drag can start only while its button is down.
    EXPECT_EQ(Find("list").OnDragStart(MouseButton::Left, {}), InputResult::NotHandled) << "The button is up";
}

TEST_F(ControlPointerTest, DisablingAndHidingReachTheDescendantsAndMoveTheHover)
{
    Open({Box("beneath"), Box("outer", {0, 0, 50, 50}, {Box("inner")})});
    NotificationRecorder changes(Find("outer/inner"), {NID_ENABLED_CONDITION_CHANGE, NID_VISIBLITY_CONDITION_CHANGE});
    Move("outer/inner");

    Find("outer").SetEnabled(false);
    // The inner box is already disabled through its parent, so this adds no notification: two are
    // expected in all.
    Find("outer/inner").SetEnabled(false);
    Find("outer").SetVisible(false);
    EXPECT_THAT(changes.Take(), ElementsAre(NID_ENABLED_CONDITION_CHANGE, NID_VISIBLITY_CONDITION_CHANGE));
    // The pointer has not moved; hiding what lay above is enough to pass the hover on.
    EXPECT_TRUE(Find("beneath").IsPointerInside());

    NotificationRecorder hovers(Find("beneath"), {NID_HOVER_CONDITION_CHANGE});
    // The pointer is already inside, so forcing the hover changes nothing, nor does leaving while
    // it is forced. The one change comes when the force is lifted.
    Find("beneath").SetForcedHover(true);
    Move({100, 100});
    EXPECT_EQ(hovers.Count(), 0);
    Find("beneath").SetForcedHover(false);
    EXPECT_EQ(hovers.Count(), 1);
}

TEST_F(ControlPointerTest, CursorShowsWhileThePointerIsInsideOrCaptured)
{
    Open({Box("it")});
    Find("it").SetCursor(CursorHandle::IBeam);
    Root().SetCursor(CursorHandle::Hand);

    Move("it");
    EXPECT_EQ(Window().cursor, CursorHandle::IBeam);
    Press();
    // The press captured the pointer, so the control's cursor stays although the pointer is
    // outside. The release hands the choice back to the window.
    Move({100, 100});
    EXPECT_EQ(Window().cursor, CursorHandle::IBeam);
    Release();
    EXPECT_EQ(Window().cursor, CursorHandle::Hand);
}

TEST_F(ControlPointerTest, WheelGoesUpTheAncestorsOrThroughAFloatingControl)
{
    Open({Box("owner", {0, 0, 50, 50}, {Box("child"), Box("popup", {100, 0, 50, 50}, {Box("row")}, kFloating)}),
          Box("beneath", {100, 0, 50, 50})});
    At("owner").takesWheel = At("beneath").takesWheel = true;

    Wheel("owner/child", 1);
    Wheel("owner/child", 1, Platform::WheelAxis::Horizontal);
    // The popup lies in the owner's tree but floats over the box beneath. When its row does not
    // take the wheel, the turn goes to what is under it on screen, not to the owner.
    Wheel("owner/popup/row", 1);
    EXPECT_THAT(At("owner").TakeLog(), ElementsAre("wheel", "side wheel"));
    EXPECT_THAT(At("beneath").TakeLog(), ElementsAre("wheel"));
    EXPECT_EQ(NameAt(105, 5), "row");
}

} // namespace
} // namespace Testing
