/*
 * Checks how a control tree orders its children, refuses bad moves, counts floating descendants
 * and idle requests, maps values and frees what is closed. Each test opens small boxes and reaches
 * them by path, where "" is the main control and "a/inner" a child of "a". Close takes a child out
 * at once, while RemoveChild only hides it at first and takes it out later. Probe::liveCount then
 * tells whether something still holds a probe.
 */
#include "kioframework/notification/NotificationCenter.h"
#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

class ControlTreeTest : public ProbeTest {
protected:
    std::string Names(ChildOrder order)
    {
        std::string names;
        const ChildControlList& children = Find("").GetChildren();
        for (int i = 0; i < children.GetCount(); ++i)
            names += children.GetAt(i, order)->GetName().ToUtf8();
        return names;
    }
};

TEST_F(ControlTreeTest, ChildrenHaveThreeOrdersThatFollowTheirLayouts)
{
    Open({Box("a", {}, {}, R"(ClipToParent="False" Z_Order="-9" TabStop="2")"),
          Box("b", {}, {}, R"(XIsDocked="True" YIsDocked="True" TabStop="1")"),
          Box("c", {}, {}, R"(XIsDocked="True" TabStop="2")"), Box("d", {}, {}, R"(Z_Order="5")"), Box("e")});
    EXPECT_EQ(Names(ChildOrder::Insertion), "abcde");
    // Docking ranks before Z_Order: undocked e and d (5) come first, then c, docked on one axis,
    // then b, docked on both. Unclipped a is last in spite of its -9.
    EXPECT_EQ(Names(ChildOrder::Paint), "edcba");
    // Children without a TabStop lead in insertion order, then b with 1, then a and c, which share
    // 2 and keep their insertion order.
    EXPECT_EQ(Names(ChildOrder::Tab), "debac");

    Find("a").SetClipToParent(true);
    Find("c").SetNotFocusable(true);
    Find("e").Close();
    EXPECT_EQ(Names(ChildOrder::Paint), "adcb");
    EXPECT_EQ(Names(ChildOrder::Tab), "cdba");
    EXPECT_THROW(Find("").GetChildren().GetAt(4, ChildOrder::Tab), std::runtime_error);
}

TEST_F(ControlTreeTest, TreeRefusesDuplicateNamesAndCycles)
{
    Open({Box("a", {}, {Box("inner")}), Box("b", {}, {Box("inner")})});
    LControl* first = &Find("a/inner");
    // Needs a counted reference, because the refused move below leaves this control without a
    // parent to hold it.
    const RCPtr<LControl> second = &Find("b/inner");

    EXPECT_EQ(second->SetParent(&Find("b")), S_FALSE);
    // The name is taken in "a", but the control has already left "b" by then, so a refused move
    // ends with no parent rather than the old one.
    EXPECT_EQ(second->SetParent(&Find("a")), E_FAIL);
    EXPECT_EQ(second->GetParent(), nullptr);
    EXPECT_EQ(MakeRC<Probe>(&Find("a"), L"inner")->GetParent(), nullptr);
    EXPECT_EQ(&Find("a/inner"), first);
    // The main control is an ancestor of a/inner, so adding it there would close a cycle.
    EXPECT_EQ(first->GetChildren().Add(&Find("")), E_INVALIDARG);
    EXPECT_EQ(Find("").RemoveChild(first), E_INVALIDARG);
}

TEST_F(ControlTreeTest, FloatingDescendantsAreCountedThroughEveryChange)
{
    Open({Box("from", {}, {Box("moved", {}, {Box("x", {}, {}, kFloating)}, kFloating)}), Box("to")});
    const auto counts = [this] {
        return std::vector{Find("").GetUnclippedDescendantCount(), Find("from").GetUnclippedDescendantCount(),
                           Find("to").GetUnclippedDescendantCount()};
    };
    EXPECT_THAT(counts(), ElementsAre(2, 2, 0));
    Find("from/moved").SetParent(&Find("to"));
    // The moved subtree takes its whole count of 2 along, and the main control's total stays as it
    // was.
    EXPECT_THAT(counts(), ElementsAre(2, 0, 2));
    Find("to/moved/x").SetClipToParent(true);
    EXPECT_THAT(counts(), ElementsAre(1, 0, 1));
    Find("to/moved").Close();
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0));
}

TEST_F(ControlTreeTest, RemovedChildrenVanishAtOnceAndAreFreedAtIdle)
{
    Open({Box("a", {0, 0, 50, 50}, {Box("held")}), Box("b", {60, 0, 20, 20})});
    Press("a/held");
    LControl& main = Find("");
    main.RemoveChild(&Find("a"));
    main.RemoveChild(&Find("b"));
    // The second call still finds "b", which stays in the tree until later. It must not leave an
    // extra idle request behind, hence the count of 0 below.
    main.RemoveChild(&Find("b"));
    EXPECT_FALSE(Find("a").IsVisible(false));
    EXPECT_EQ(Root().GetCaptureControl(), nullptr);
    EXPECT_EQ(FocusPath(), "");

    Release();
    EXPECT_TRUE(main.GetChildren().IsEmpty());
    EXPECT_EQ(main.GetIdleRequestCount(), 0);
    Deactivate();
    EXPECT_EQ(Probe::liveCount, 0);
}

TEST_F(ControlTreeTest, ControlMayBeClosedFromItsOwnNotifications)
{
    for (const NotificationId id : {NID_HOVER_CONDITION_CHANGE, NID_MOUSE_MOVE, NID_HAS_FOCUS_CONDITION_CHANGE,
                                    NID_MOUSE_DOWN, NID_CAPTURE_CONDITION_CHANGE, NID_MOUSE_UP, NID_LEFT_CLICK}) {
        Open({Box("other", {100, 0, 20, 20}), Box("outer", {0, 0, 50, 50}, {Box("inner")})});
        NotificationRecorder closer(Find("outer/inner"), {id});
        closer.onReceive = [this](const LNotification&) {
            // The notification may arrive again after outer is gone, so a missing outer is no
            // error here.
            if (LControl* outer = TryFind("outer"))
                outer->Close();
        };
        Click({5, 5});
        EXPECT_EQ(TryFind("outer"), nullptr) << id.GetName();
        EXPECT_EQ(Root().GetCaptureControl(), nullptr) << id.GetName();
        Click("other");
        EXPECT_EQ(FocusPath(), "other") << id.GetName();
    }
}

TEST_F(ControlTreeTest, ClosedTreeIsFreedWhateverItWasDoing)
{
    Open({Box("outer", {0, 0, 200, 200}, {Box("a"), Box("b", {30, 0, 20, 20}), Box("gone")})},
         {{"Test.Probe|b", {{"LHK.NID_TEST", "VKEY_F2"}}}});
    // Listeners run both ways between outer and a and between a and b, and b listens to its own
    // center. Owning references along these paths would form cycles and keep the probes alive.
    At("outer").Listen(&At("outer/a"), NID_LEFT_CLICK);
    At("outer/a").Listen(&At("outer"), NID_VALUE_CHANGE);
    At("outer/a").Listen(&At("outer/b"), NID_VALUE_CHANGE);
    At("outer/b").Listen(&At("outer/a"), NID_VALUE_CHANGE);
    At("outer/b").Listen(At("outer/b").GetNotificationCenter(), NID_IDLE);
    At("outer/b").RequestIdle();
    const RCPtr<LMenuItemUpdater> updater = At("outer").GetMenuItemUpdater();
    At("outer").acceptsDrops = true;
    At("outer").autoScrollEdges = DragEdge::kRight;
    At("outer/b").SetDragMode(DragMode::DragAndDrop, DragEdge::kAlongBoth);
    Press("outer/b");
    Move({190, 100});
    At("outer").RemoveChild(&At("outer/gone"));

    Root().SetMainControl(nullptr);
    EXPECT_EQ(Probe::liveCount, 0);
    // The updater is still referenced here, so it has to let go of its control instead of
    // prolonging its life.
    EXPECT_EQ(updater->GetControl(), nullptr);
}

TEST_F(ControlTreeTest, ChildMayOutliveItsParent)
{
    Open({Box("outer", {}, {Box("inner")})});
    const RCPtr<LControl> inner = &Find("outer/inner");
    Find("outer").Close();
    EXPECT_EQ(Probe::liveCount, 1);
    EXPECT_EQ(inner->GetParent(), nullptr);
    EXPECT_EQ(inner->Detach(), S_OK);
}

TEST_F(ControlTreeTest, IdleCallsLastFromTheFirstRequestToTheLastRelease)
{
    Open({Box("outer", {}, {Box("it")})});
    Probe& it = At("outer/it");
    const auto isCalled = [&] {
        it.idleCount = 0;
        Idle();
        return it.idleCount > 0;
    };

    // A release without a request must not count below zero: 0, 1, 2, 1 leaves one request,
    // whereas -1, 0, 1, 0 would end the idle calls.
    it.ReleaseIdle();
    it.RequestIdle();
    it.RequestIdle();
    it.ReleaseIdle();
    EXPECT_TRUE(isCalled());

    const RCPtr<LControl> outer = &Find("outer");
    // The request survives the loss of the window: calls pause while outer has no parent and
    // resume on its return without a new RequestIdle.
    outer->SetParent(nullptr);
    EXPECT_FALSE(isCalled());
    outer->SetParent(&Find(""));
    EXPECT_TRUE(isCalled());

    it.ReleaseIdle();
    EXPECT_FALSE(isCalled());
}

TEST_F(ControlTreeTest, ValueIsClampedAnnouncedOnceAndMappedToItsRange)
{
    Open({Box("it")});
    LControl& it = Find("it");
    NotificationRecorder changes(it, {NID_VALUE_CHANGE});
    EXPECT_EQ(it.ValueToNormalized(7), 0);

    EXPECT_EQ(it.SetRange(20, 20000, Taper::Exponential), S_OK);
    // An exponential range works by ratios and so cannot start at zero. The refusal leaves 20 to
    // 20000 in force.
    EXPECT_EQ(it.SetRange(0, 100, Taper::Exponential), E_INVALIDARG);
    it.SetValue(0.5);
    // Halfway is 20 * 1000^0.5 = 632.46, the geometric mean of both ends.
    EXPECT_NEAR(changes.Last<LValueParam>().value, 632.46, 0.01);
    EXPECT_NEAR(it.ValueToNormalized(632.456), 0.5, 1e-6);

    EXPECT_EQ(it.SetValue(1.5), 1);
    EXPECT_EQ(it.SetValue(2), 1);
    EXPECT_EQ(it.SetValue(std::nan("")), 1);
    // One change to 0.5 and one to 1; the repeated 1 and the NaN, which keeps the current value,
    // announce nothing.
    EXPECT_EQ(changes.Count(), 2);

    it.SetRange(10, 0, Taper::Linear);
    EXPECT_EQ(it.NormalizedToValue(0.25), 7.5);
    EXPECT_EQ(it.ValueToNormalized(2.5), 0.75);
    // The range falls from 10 to 0, so -5 lies beyond its far end and clamps to 1.
    EXPECT_EQ(it.ValueToNormalized(-5), 1);
    EXPECT_EQ(it.ValueToNormalized(std::nan("")), 0);
}

} // namespace
} // namespace Testing
