/*
 * Runs the real skin at magnifications 1 and 2 and checks its layout: that no text is cut off, and
 * that Tab goes through the controls in reading order with a visible focus. The tests walk the
 * control tree from a top control and measure positions, sizes and pixels, so a new control is
 * covered without being named here. SetUp first brings the joystick into the state that shows both
 * of its controller boxes, since hidden controls are skipped.
 */
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/Look.h"
#include "kioframework/controls/ComboBox.h"
#include "support/editor/EditorDriver.h"

namespace Testing {

using namespace Kio;

namespace {

std::string PathOf(const LControl& control)
{
    return (control.GetParent() ? PathOf(*control.GetParent()) + '/' : "") + control.GetName().ToUtf8();
}

LRect BoundsOf(const LControl& control)
{
    return LRect::FromOriginAndSize(control.GetAbsolutePosition(), control.GetSize());
}

ControlList TreeOf(LControl& top)
{
    ControlList controls{&top};
    top.GetDescendants(controls);
    return controls;
}

void ExpectNoClippedText(LControl& top)
{
    for (const RCPtr<LControl>& control : TreeOf(top)) {
        // A control without a parent is the top of a window, and its text is the title.
        const bool isWindowTitle = !control->GetParent();
        if (isWindowTitle || control->GetText().IsEmpty() || !control->IsVisible(true))
            continue;
        const LIntRect box = control->GetLook()->GetTextBox();
        // Text can also overflow downwards without being reported as clipped. A text box that ends
        // exactly at the control's height still passes.
        EXPECT_FALSE(control->IsTextClipped() || box.Bottom() > control->GetSize().y)
            << '"' << control->GetText().ToUtf8() << "\" in " << PathOf(*control);
    }
}

/// Compares the two children of their nearest common ancestor that hold the controls: the second must lie below the
/// first, or to its right and not wholly above.
bool ReadsBefore(const LControl& first, const LControl& second)
{
    for (const LControl* a = &first; a->GetParent(); a = a->GetParent()) {
        for (const LControl* b = &second; b->GetParent(); b = b->GetParent()) {
            // Climbs from both controls until the two ancestors are siblings.
            if (a->GetParent() != b->GetParent())
                continue;
            const LRect from = BoundsOf(*a);
            const LRect to = BoundsOf(*b);
            // With the first control from y 100 to 120, a second one to its right from 90 to 110
            // passes, as 110 is below 100. One from 70 to 90 fails, being wholly above.
            return to.y >= from.Bottom() || (to.x >= from.Right() && to.Bottom() > from.y);
        }
    }
    // Reached when one control contains the other or they share no ancestor.
    return false;
}

/// The parameter is the magnification.
class SkinTest : public testing::TestWithParam<int>, public EditorDriver {
protected:
    void SetUp() override
    {
        desktop.dpi = GetParam() * Platform::kStandardDpi;
        StartEditor();
        constexpr int kDualCC = 2;
        for (const std::string axis : {"xAxis", "yAxis"})
            Find<LComboBox>("viewDevice/joystick/" + axis + "/type/comboBox").SetSelectedIndex(kDualCC);
        Idle();
    }
};

TEST_P(SkinTest, NoTextIsClipped)
{
    EXPECT_EQ(Find("").GetSize(), (LPoint{1200.0 * GetParam(), 750.0 * GetParam()}));
    Find("viewDevice/padBank1/pad1/midiNote/parameterControl").SetValue(0); // The widest octave, -1.
    ExpectNoClippedText(Find(""));

    for (const RCPtr<LControl>& control : TreeOf(Find(""))) {
        if (const auto box = RCPtrDynamicCast<LComboBox>(control)) {
            // An empty list would let the loop below pass without checking anything.
            EXPECT_GT(box->GetListBox()->GetItemCount(), 1) << PathOf(*box);
            for (int item = 0; item < box->GetListBox()->GetItemCount(); ++item) {
                box->SetSelectedIndex(item);
                box->ShowDropDown(true);
                ExpectNoClippedText(*box);
                box->ShowDropDown(false);
            }
        }
    }

    for (const char* menu : {"mainMenu/File", "mainMenu/Help"}) {
        // The first click opens the menu and the second closes it, so that it does not cover the
        // next one.
        Click(menu);
        ExpectNoClippedText(Find(menu));
        Click(menu);
    }

    const RCPtr<LControl> about = App().GetControlFactory().CreateControlByName(L"dialogAbout", nullptr);
    ASSERT_TRUE(about);
    ExpectNoClippedText(*about);
    about->Close();
}

TEST_P(SkinTest, TabVisitsEveryControlInReadingOrderAndShowsTheFocus)
{
    constexpr int kParameters = 69;
    // Nine send buttons, for slots 0 to 8, and eight receive buttons, for slots 1 to 8.
    constexpr int kTransferButtons = 17;
    LControl& first = Find("viewDevice/favoriteBankPanel/fav1/sendButton");
    first.TakeFocus(true);

    for (int stop = 1; stop <= kParameters + kTransferButtons; ++stop) {
        const RCPtr<LControl> control = Root().GetFocusControl();
        // The leftmost pixel at half height, which must change its colour when the focus leaves.
        const Spot border(*control, 0, static_cast<int>(control->GetSize().y) / 2);
        const Platform::Argb focused = Pixel(border);
        Key(VirtualKey::Tab);
        EXPECT_NE(Pixel(border), focused) << PathOf(*control);

        const RCPtr<LControl> next = Root().GetFocusControl();
        // The 86th Tab closes the round, so it jumps back to the start and is exempt from the
        // reading order.
        if (stop == kParameters + kTransferButtons)
            EXPECT_EQ(next, &first);
        else
            EXPECT_TRUE(ReadsBefore(*control, *next)) << PathOf(*control) << ", then " << PathOf(*next);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSkins, SkinTest, testing::Values(1, 2));

} // namespace

} // namespace Testing
