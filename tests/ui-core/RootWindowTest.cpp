/*
 * Tests the root window against a simulated desktop, without a real display. Events go in through
 * the listener of the fake window or through helpers that act like a user; what comes out is the
 * log of two controls, the rectangles of the last frame, or single pixels. The log and the frames
 * accumulate, so a test empties the log before the step it wants to look at. The tests go from
 * painting over mouse, keys and focus to the control tree and the life of the window.
 */
#include "kioframework/application/RootWindow.h"

#include "LoggingControl.h"
#include "kioframework/application/OSWindow.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/renderer/Renderer.h"

#include <thread>

namespace Testing {
namespace {

using namespace Kio;
using Platform::PixelRect;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr NotificationId NID_FIRST{L"NID_FIRST"};
constexpr NotificationId NID_SECOND{L"NID_SECOND"};

class RootWindowTest : public UiTest {
protected:
    // The class has to be registered before a skin that names "Logging" is opened.
    RootWindowTest() { Register<LLoggingControl>(L"Logging"); }

    /// Two logging controls side by side; the first has the focus.
    void OpenPair(const StringTables& strings = {}, const Skin& others = {})
    {
        // "a" covers x from 10 to 60 and "b" x from 100 to 150, both y from 10 to 60. The
        // coordinates in the logs count from those corners.
        Open({{"Logging", "a", {10, 10, 50, 50}, "Red"}, {"Logging", "b", {100, 10, 50, 50}, "Green"}}, strings,
             others);
        // Drops what opening the window has logged, such as the focus going to "a".
        TakeLog();
    }

    // Returns the entries since the last call and empties the log, which all logging controls
    // share.
    static std::vector<std::string> TakeLog() { return LLoggingControl::TakeLog(); }
};

// Painting

TEST_F(RootWindowTest, OnlyWhatWasInvalidatedIsPainted)
{
    OpenPair();
    const int frames = Window().frameCount;
    EXPECT_EQ(frames, 1);

    AdvanceTime(1s);
    // The window is 400 wide, so this rectangle lies just outside it, and the next one has no
    // width. Neither may ask for a frame.
    Root().Invalidate({400, 0, 50, 50});
    Root().Invalidate({0, 0, 0, 50});
    EXPECT_FALSE(Window().invalid);
    Window().listener.OnPaint(); // A mere exposure.
    EXPECT_EQ(Window().frameCount, frames);

    // Clipped to the window, this becomes {390, 0, 10, 10}. It overlaps the next, y 5 to 20, and
    // the overlap is painted once: the frame gets y 0 to 5 and y 5 to 20 as separate rectangles.
    Root().Invalidate({390, -5, 20, 15});
    Root().Invalidate({390, 5, 10, 15});
    Idle();
    EXPECT_THAT(Window().lastChange, UnorderedElementsAre(PixelRect{390, 0, 10, 5}, PixelRect{390, 5, 10, 15}));
}

TEST_F(RootWindowTest, WhatIsInvalidatedWhileAllIsDirtyPaintsAsTheWholeAndAfterwardsAsItself)
{
    OpenPair();
    Root().InvalidateClientArea();
    // Resetting the flag by hand shows whether the calls that follow notify the window again.
    Window().invalid = false;
    Root().Invalidate({10, 10, 20, 20});
    Root().Invalidate({-5, 700, 30, 100});
    EXPECT_FALSE(Window().invalid); // The window was told of the whole already.
    Window().listener.OnPaint();
    EXPECT_THAT(Window().lastChange, ElementsAre(PixelRect{0, 0, kWindowWidth, kWindowHeight}));

    // After the frame the whole is no longer dirty, so a small rectangle must count for itself
    // again and notify the window.
    Root().Invalidate({10, 10, 20, 20});
    EXPECT_TRUE(Window().invalid);
    Paint();
    EXPECT_THAT(Window().lastChange, ElementsAre(PixelRect{10, 10, 20, 20}));
}

// After each of these events the old picture cannot be relied on, so the next frame has to cover
// the whole window although no control has changed.
TEST_F(RootWindowTest, EverythingIsPaintedAfterEventsThatMayHaveSpoiledThePicture)
{
    OpenPair();
    const std::pair<const char*, std::function<void()>> events[] = {
        {"redraw", [&] { Root().RedrawAll(); }},
        {"display change", [&] { Window().listener.OnDisplayChange(); }},
        {"wake-up", [&] { EXPECT_TRUE(App().GetMainWindow()->OnPowerBroadcast(0, 0)); }},
        {"return from off the screen",
         [&] {
             Window().MoveByUser({-50, 0});
             Window().MoveByUser({50, 0});
             Window().Invalidate({});
         }},
    };
    for (const auto& [name, event] : events) {
        // A full-size rectangle left from the event before would satisfy the check, so it goes
        // first. The Idle at the end clears what this event may still have pending.
        Window().lastChange.clear();
        event();
        Paint();
        EXPECT_THAT(Window().lastChange, ElementsAre(PixelRect{0, 0, kWindowWidth, kWindowHeight})) << name;
        Idle();
    }
}

TEST_F(RootWindowTest, AnotherThreadMayInvalidateWhileTheWindowPaintsAndCloses)
{
    OpenPair();
    // Keeps the root window alive after the application has closed it, as the worker goes on
    // calling it. It is declared before the thread, so the thread is stopped and joined before
    // this reference goes.
    const RCPtr<LRootWindow> root = &Root();
    const std::jthread worker([&root = *root](const std::stop_token& stop) {
        // Steps of 7 spread the rectangles over the window, so that the dirty region keeps
        // changing while it is being painted.
        for (int x = 0; !stop.stop_requested(); x = (x + 7) % kWindowWidth) {
            root.Invalidate({x, 0, 10, 10});
            std::this_thread::yield();
        }
    });
    while (Window().frameCount < 20)
        Idle();
    // The worker is still invalidating at this point; closing must cope with that.
    CloseApplication();
    EXPECT_EQ(root->GetWindowServices(), nullptr);
}

TEST_F(RootWindowTest, PaintDuringAPaintIsPutOff)
{
    OpenPair();
    auto& control = Find<LLoggingControl>("a");
    // Both ways into painting are tried from inside a running paint. Neither may draw, so the
    // frame holds nothing but the rectangle of "a".
    control.onDraw = [&] {
        Window().listener.OnPaint();
        Root().Draw(RectRegion({0, 0, 10, 10}));
    };
    control.InvalidateWhole();
    Paint();
    EXPECT_THAT(Window().lastChange, ElementsAre(PixelRect{10, 10, 50, 50}));

    // The callback has to go first, or the next frame would again ask for a paint within a paint.
    // What was put off is then made up for by painting the whole window.
    control.onDraw = nullptr;
    Paint();
    EXPECT_THAT(Window().lastChange, ElementsAre(PixelRect{0, 0, kWindowWidth, kWindowHeight}));
}

// The exception must reach the caller and still end the paint. If the window went on believing
// that it was painting, the second RedrawAll would be put off and "b" would not be drawn.
TEST_F(RootWindowTest, WindowPaintsAgainAfterADrawingHasThrown)
{
    OpenPair();
    auto& control = Find<LLoggingControl>("a");
    control.onDraw = [] { throw std::runtime_error("no paint"); };
    EXPECT_THROW(Root().RedrawAll(), std::runtime_error);

    control.onDraw = nullptr;
    Root().RedrawAll();
    EXPECT_EQ(Pixel("b"), Color::kGreen);
}

TEST_F(RootWindowTest, FloatingControlsAreDrawnLastByZOrderThenInTreeOrder)
{
    // The floating controls are 30 by 30 in parents of 5 by 5. Without ClipToParent="False" most
    // of them would be cut away.
    const auto floating = [](const char* looks, int x, int z) {
        return SkinControl{kPlainControl, looks, {x, 0, 30, 30},
                           looks,         {},    R"(ClipToParent="False" Z_Order=")" + std::to_string(z) + '"'};
    };
    Open({{kPlainControl, "first", {0, 0, 5, 5}, "White", {floating("Red", 10, 2), floating("Green", 30, 1)}},
          {kPlainControl, "second", {0, 0, 5, 5}, "White", {floating("Blue", 50, 1)}},
          {kPlainControl, "cover", {0, 0, 200, 200}, "Yellow"}});

    // Red spans x 10 to 40, green 30 to 60 and blue 50 to 80. At 35 red wins over green by its
    // higher Z_Order. At 55 green and blue have the same, and blue comes later in the tree. At 45
    // green alone lies over the yellow cover, although the cover is the last in the tree.
    EXPECT_EQ(Pixel({35, 10}), Color::kRed);
    EXPECT_EQ(Pixel({45, 10}), Color::kGreen);
    EXPECT_EQ(Pixel({55, 10}), Color::kBlue);
    EXPECT_EQ(Pixel({85, 10}), Color::kYellow);
}

// Mouse

TEST_F(RootWindowTest, CaptureGetsEverythingFromPressToRelease)
{
    OpenPair();
    // The press at (15, 20) is (5, 10) within "a". Later (110, 30) is (100, 20), outside "a", but
    // "a" holds the capture and still gets the move after its "leave".
    Press({15, 20});
    Move({110, 30});
    EXPECT_THAT(TakeLog(), ElementsAre("a enter", "a move 5,10", "a down 5,10", "a leave", "a move 100,20"));
    EXPECT_EQ(Root().GetPressedButtons(), ButtonBit(MouseButton::Left));

    Release();
    // The control under the pointer learns of it when the capture ends, not while it lasts.
    EXPECT_THAT(TakeLog(), ElementsAre("a up 100,20", "b enter"));
    EXPECT_EQ(Root().GetPressedButtons(), 0U);

    Release(); // Without a capture it reaches nobody.
    LeaveWindow();
    EXPECT_THAT(TakeLog(), ElementsAre("b leave"));
}

TEST_F(RootWindowTest, SecondPressOfADoubleClickAndItsReleaseAreMarked)
{
    OpenPair();
    Move({10, 10});
    TakeLog();
    // "double" marks the second press and its release. The plain press after them starts anew and
    // must come without the mark.
    DoubleClick({10, 10});
    Press();
    Release();
    EXPECT_THAT(TakeLog(), ElementsAre("a move 0,0", "a down 0,0", "a up 0,0", "a down 0,0 double", "a up 0,0 double",
                                       "a down 0,0", "a up 0,0"));
}

// A press can arrive without a move before it. The control must then get "enter" and "move" first,
// so that it never sees a press at a place it does not know of.
TEST_F(RootWindowTest, PressAwayFromThePointerMovesFirst)
{
    OpenPair();
    Root().DispatchMouseButton(Platform::ButtonAction::Press, MouseButton::Left, 0, {101, 12});
    EXPECT_THAT(TakeLog(), ElementsAre("b enter", "b move 1,2", "b down 1,2"));
}

TEST_F(RootWindowTest, InactiveWindowIgnoresTheMouseUntilItIsPressedOn)
{
    OpenPair();
    Deactivate();
    // The wheel event reaches no control, yet its position is remembered: the center of "b", 100 +
    // 25 and 10 + 25. The press at (101, 12) that is dispatched to the inactive window leaves that
    // position as it is.
    Wheel("b", 1);
    Root().DispatchMouseButton(Platform::ButtonAction::Press, MouseButton::Left, 0, {101, 12});
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(Root().GetMousePosition(), (LIntPoint{125, 35}));

    // Unlike the direct dispatch above, this press goes the way of a user's click and makes the
    // window active. The focus then goes to the control that was pressed.
    Press();
    EXPECT_THAT(TakeLog(), ElementsAre("b enter", "b down 25,25"));
    EXPECT_EQ(FocusPath(), "b");
}

TEST_F(RootWindowTest, LosingTheFocusOrThePointerEndsACapture)
{
    OpenPair();
    Press("b");
    Window().listener.OnCaptureLost();
    EXPECT_FALSE(Find("b").HasCapture());
    EXPECT_EQ(Root().GetMouseButtons(), 0U);

    Press("b");
    Deactivate();
    EXPECT_EQ(Root().GetCaptureControl(), nullptr);
    // No trace of hover, press or focus may remain once the window is inactive.
    EXPECT_EQ(Find("b").GetConditions(), Condition::kEnabled | Condition::kVisible);
    // Null is refused as an argument, so this call is no way to release a capture.
    EXPECT_EQ(Root().SetCaptureControl(nullptr), E_INVALIDARG);
}

TEST_F(RootWindowTest, DetachedControlIsNotToldThatThePointerLeft)
{
    OpenPair();
    Move("b");
    // Without this reference the control could be gone once it has lost its parent. The window
    // must have forgotten it as the control under the pointer, or the log would hold a "b leave".
    const RCPtr<LControl> detached = &Find("b");
    detached->SetParent(nullptr);
    TakeLog();
    Move({10, 10});
    EXPECT_THAT(TakeLog(), ElementsAre("a enter", "a move 0,0"));
}

// 120 makes a notch. The direction is 1 for up, 0 for down and 2 for the horizontal turn, and
// -240, two notches, still gives one event.
TEST_F(RootWindowTest, WheelSendsOneEventForWholeNotchesAndFallsBackOnTheFocus)
{
    using enum Platform::WheelAxis;
    OpenPair();
    Move({110, 20});
    TakeLog();
    const auto turn = [&](Platform::WheelAxis axis, int delta) {
        Window().listener.OnMouseWheel(axis, delta, {110, 20}, 0);
        return TakeLog();
    };

    // "b" lies under the pointer and is asked first. As it does not handle the wheel, the event
    // goes on to "a", which has the focus.
    EXPECT_THAT(turn(Vertical, 120), ElementsAre("b wheel 1 at 110,20", "a wheel 1 at 110,20"));
    Find<LLoggingControl>("b").handlesWheel = true;
    EXPECT_THAT(turn(Vertical, -240), ElementsAre("b wheel 0 at 110,20"));
    // Half a notch is kept for later. The horizontal half must not add to it, or the two would
    // make a whole.
    EXPECT_THAT(turn(Vertical, 60), IsEmpty());
    EXPECT_THAT(turn(Horizontal, 60), IsEmpty());
    // 60 + 90 = 150 gives one event and leaves 30, which the next 90 brings to 120 for another.
    // Were the rest dropped, that second turn would stay without an event.
    EXPECT_THAT(turn(Vertical, 90), ElementsAre("b wheel 1 at 110,20"));
    EXPECT_THAT(turn(Vertical, 90), ElementsAre("b wheel 1 at 110,20"));
    EXPECT_THAT(turn(Horizontal, -180), ElementsAre("b wheel 2 at 110,20"));
}

TEST_F(RootWindowTest, TooltipFollowsItsSourceAndHidesOnInput)
{
    // The borrower shows the tooltip of its parent, and the plain control shows none.
    const SkinControl borrower{.name = "borrower", .rect = {0, 0, 20, 20}, .params = {{"USE_PARENT_TOOLTIP", "True"}}};
    const SkinControl plain{.name = "plain", .rect = {30, 0, 20, 20}};
    Open({{"Logging", "a", {0, 0, 100, 100}, "Red", {borrower, plain}}}, {{"Test.Control|a", {{"TOOLTIP", "Help"}}}});
    const auto tips = [] {
        std::vector<std::string> log = TakeLog();
        // Keeps "a tip" and "a no tip" and drops the mouse and key entries.
        std::erase_if(log, [](const std::string& line) { return !line.ends_with("tip"); });
        return log;
    };

    Move("a/borrower");
    // Going from the borrower to "a" changes the control but not the source of the tip, so there
    // is one entry and not two.
    Move("a");
    EXPECT_THAT(tips(), ElementsAre("a tip"));
    KeyDown(VirtualKey::F2);
    Wheel("a", 1);
    EXPECT_THAT(tips(), ElementsAre("a no tip", "a no tip"));
    Move("a/plain");
    EXPECT_THAT(tips(), ElementsAre("a no tip"));
    EXPECT_EQ(Root().GetToolTipControl(), nullptr);
}

// Keys and focus

TEST_F(RootWindowTest, KeyEventsArePackedIntoKeyCodes)
{
    using namespace ModifierState;
    OpenPair();
    KeyDown(VirtualKey::A, kCtrl | kShift);
    KeyDown(VirtualKey::A);
    KeyUp(VirtualKey::A, kCtrl | kShift);
    // Read as hexadecimal, 41 is the key A, the 3 in front of it stands for Ctrl with Shift, and
    // the 2 before that marks a press. The 1 at the end of 3000001 is the character that Ctrl+A
    // types. The second press comes without a release in between and so says "was down".
    EXPECT_THAT(TakeLog(),
                ElementsAre("a key 23410000", "a key 3000001", "a key 20410000 was down", "a key 3410000 was down"));

    // None of these makes a key event: no key at all, a character typed with Command held, and a
    // character above U+FFFF, which does not fit the four hexadecimal digits that a key code has
    // for it.
    Window().listener.OnKey({VirtualKey::None, true, false, kShift});
    Window().listener.OnCharacter(U'e', kCommand | kLeftCommand);
    Window().listener.OnCharacter(U'🎹', kNone);
    EXPECT_THAT(TakeLog(), IsEmpty());

    Hold(kShift | kAlt);
    EXPECT_EQ(Root().GetModifiers(), kShift | kAlt);
}

TEST_F(RootWindowTest, FocusLeavesWithTheWindowAndComesBackToTheSameControl)
{
    OpenPair();
    Click("b");
    Deactivate();
    EXPECT_EQ(FocusPath(), "(none)");
    EXPECT_FALSE(Find("").HasOrContainsFocus());
    Activate();
    EXPECT_EQ(FocusPath(), "b");

    Deactivate();
    // The control that had the focus is closed while the window is inactive, so activating must
    // find another instead of returning to it.
    Find("b").Close();
    Activate();
    EXPECT_EQ(FocusPath(), "a");
}

TEST_F(RootWindowTest, TabOffTheEndWrapsInTheOnlyWindowAndOtherwiseGoesToTheNext)
{
    OpenPair({}, {{kPlainControl, "tool", {0, 0, 50, 50}}});
    // "a" is the first control, so going backwards passes the end and wraps to "b"; going forwards
    // from there wraps to "a".
    Key(VirtualKey::Tab, ModifierState::kCtrl | ModifierState::kShift);
    EXPECT_EQ(FocusPath(), "b");
    Key(VirtualKey::Tab, ModifierState::kCtrl);
    EXPECT_EQ(FocusPath(), "a");

    for (const Result index : {1, 2}) {
        ASSERT_EQ(App().OpenWindow(App().CreateControl(L"tool"), {}), index);
        App().GetRootWindows().back()->GetWindowServices()->Show(true);
    }
    // Root() follows the active window, which is the last one shown, index 2. Shift+Tab goes back
    // to 1, and two Tabs go by way of 2 around to 0.
    Key(VirtualKey::Tab, ModifierState::kShift);
    EXPECT_EQ(&Root(), App().GetRootWindows()[1]);
    Key(VirtualKey::Tab);
    Key(VirtualKey::Tab);
    EXPECT_EQ(&Root(), App().GetRootWindows()[0]);
}

TEST_F(RootWindowTest, HotKeysOfTheMainControlComeBeforeTheApplicationsAndGoWithIt)
{
    // Both tables bind the same key, so the test shows which of the two is asked first.
    OpenPair({{"Test|mainControl", {{"GHK.NID_FIRST", "VKEY_DELETE"}}}, {"|Test", {{"GHK.NID_SECOND", "VKEY_DELETE"}}}},
             {{kPlainControl, "other"}});
    NotificationRecorder window(Root(), {NID_FIRST});
    NotificationRecorder center(*LNotificationCenterManager::GetDefaultCenter(), {NID_SECOND});

    Window().listener.OnKey({VirtualKey::Delete, true});
    EXPECT_EQ(window.Count(), 0) << "It is posted, not distributed";
    // Insert is no hot key here; handling it gives the posted notification its chance to arrive.
    Key(VirtualKey::Insert);
    EXPECT_EQ(window.Count(), 1);
    EXPECT_EQ(center.Count(), 0);

    // The new main control brings no hot keys and the old ones go, so Delete now gets through to
    // the application's table.
    Root().LoadMainControl(L"other");
    Key(VirtualKey::Delete);
    EXPECT_EQ(window.Count(), 1);
    EXPECT_EQ(center.Count(), 1);
}

// The tree and the window's size

TEST_F(RootWindowTest, WindowWithoutAMainControlTakesAnyEvent)
{
    OpenPair();
    Press("a");
    const RCPtr<LControl> old = Root().GetMainControl();
    // Loading fails, but the old main control has been removed by then. It goes while "a" is
    // pressed, and the count below shows that the test holds the last outside reference, so no
    // capture or focus still keeps it.
    EXPECT_EQ(Root().LoadMainControl(L"unknown"), E_FAIL);
    EXPECT_EQ(old->GetRootWindow(), nullptr);
    EXPECT_EQ(old->GetRefCount() - old->GetInternalRefCount(), 1);

    TakeLog();
    Release();
    Click({20, 20});
    Key(VirtualKey::Tab);
    Deactivate();
    Activate();
    Window().ResizeByUser({50, 50});
    Root().SetClientRect({1, 2, 30, 40});
    Idle();
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(Window().area, (PixelRect{1, 2, 30, 40}));

    LIntPoint size;
    // The size starts as (0, 0). The result is true because it had to be changed: even without a
    // main control a window keeps at least one pixel each way.
    EXPECT_TRUE(Root().ConstrainClientSize(size));
    EXPECT_EQ(size, (LIntPoint{1, 1}));
}

TEST_F(RootWindowTest, MainControlFollowsTheWindowWithinItsLimits)
{
    SkinControl main = MainControl();
    main.attributes = R"(XMinSizeAbs="200" YMinSizeAbs="100" XMaxSizeAbs="800" YMaxSizeAbs="600")";
    OpenXml(SkinXml({{main}}));
    EXPECT_EQ(Window().minimumSize, (Platform::PixelSize{200, 100}));
    EXPECT_EQ(Window().maximumSize, (Platform::PixelSize{800, 600}));
    LIntPoint size{500, 400};
    // False means that the size was within the limits and stays as it was.
    EXPECT_FALSE(Root().ConstrainClientSize(size));

    Window().ResizeByUser({500, 400});
    EXPECT_EQ(Find("").GetRect(), (LRect{0, 0, 500, 400}));
    EXPECT_EQ(Pixel({499, 399}), Color::kGray);

    // A window manager that disregards the limits is not fought.
    Window().ResizeByUser({150, 400});
    // The window is 150 wide and the control keeps its minimum of 200, so part of it is cut off.
    // The window's own rectangle stays as the user made it.
    EXPECT_EQ(Find("").GetWidth(), 200);
    EXPECT_EQ(Root().GetClientRect(), (LIntRect{100, 50, 150, 400}));
}

TEST_F(RootWindowTest, WindowThatOutlivesItsNativeWindowRefusesPolitely)
{
    OpenPair();
    // These references keep both objects alive past OnClose, so that the calls below reach them
    // after the native window has gone.
    const RCPtr<LRootWindow> root = &Root();
    const RCPtr<OSWindow> native = App().GetMainWindow();
    native->OnClose();

    EXPECT_THAT(desktop.GetWindows(), IsEmpty());
    EXPECT_THAT(App().GetRootWindows(), IsEmpty());
    EXPECT_EQ(root->GetMainControl(), nullptr);
    // The one reference left is the test's own: closing has cut the ties from the application and
    // the controls.
    EXPECT_EQ(root->GetRefCount(), 1);
    EXPECT_EQ(root->RequestClose(0), E_FAIL);
    EXPECT_EQ(root->SetCursor(CursorHandle::Wait), CursorHandle::None);
    EXPECT_EQ(root->GetMousePosition(), LIntPoint{});
    for (const Result result :
         {native->SetTitle(L"x"), native->SetFocus(), native->SetTopMost(true), native->RunModal()})
        EXPECT_EQ(result, E_FAIL);
}

} // namespace
} // namespace Testing
