#include "kioframework/controls/NumericUpDown.h"

#include "controls/FieldSkins.h"
#include "support/system/TurkishLocale.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

/// Two number boxes, of which "number" has the focus.
class NumericUpDownTest : public ControlsTest {
public:
    void OpenRange(double minimum, double maximum, const String& value)
    {
        Open({NumberBox("number", {10, 10}), NumberBox("next", {10, 50})}, EditHotKeys());
        Number().SetRange(minimum, maximum, Taper::Linear);
        Number().SetText(value);
    }

    LControl& Number() { return Find("number"); }
    double Value() { return Number().NormalizedToValue(Number().GetValue()); }
    String Text() { return Find("number/textBox").GetText(); }

    void SelectAll()
    {
        Key(VirtualKey::End);
        Key(VirtualKey::Home, ModifierState::kShift);
    }

    void ExpectShows(int value)
    {
        EXPECT_NEAR(Value(), value, 1e-9);
        EXPECT_EQ(Text().ToUtf8(), std::to_string(value));
    }
};

TEST_F(NumericUpDownTest, TypedNumberCountsOnEnterTabOrAClickElsewhere)
{
    OpenRange(0, 127, L"64");
    NotificationRecorder changes(Number(), {NID_VALUE_CHANGE});
    DoubleClick("number/textBox");
    Type(L"-1x2");
    EXPECT_EQ(Text(), L"12");
    EXPECT_EQ(changes.Count(), 0);
    Key(VirtualKey::Return);
    ExpectShows(12);

    Type(L"0");
    Key(VirtualKey::Tab);
    ExpectShows(120);
    EXPECT_EQ(FocusPath(), "next/textBox");

    Key(VirtualKey::Tab, ModifierState::kShift);
    Key(VirtualKey::Back);
    Click("next/textBox");
    ExpectShows(12);
    EXPECT_EQ(changes.Count(), 3);
}

TEST_F(NumericUpDownTest, WhateverIsPastedBecomesAWholeNumberInRange)
{
    const TurkishLocale decimalComma;
    const std::pair<const char*, int> cases[] = {
        {"-5", -5},  {"200", 12}, {"-1e99", -12}, {"1e999", 12}, {"nan", 0}, {"inf", 0},
        {"0x10", 0}, {"😀", 0},    {"5-", 7},      {"-", 7},      {".", 7},   {"1.2.3", 7},
        {"", 7},     {"2.5", 3},  {"-2.5", -3},   {"-0.2", 0},   {"-0", 0},  {" 4\n", 4},
    };
    OpenRange(-12, 12, {});
    for (const auto& [pasted, value] : cases) {
        SCOPED_TRACE(pasted);
        Number().SetText(L"7");
        SelectAll();
        desktop.clipboard.CopyElsewhere(pasted);
        Key(VirtualKey::V, ModifierState::kCtrl);
        Key(VirtualKey::Return);
        ExpectShows(value);
    }
}

TEST_F(NumericUpDownTest, TextThatMeansThePresentValueStaysAsTypedAndWritesNothing)
{
    OpenRange(0, 127, {});
    for (int value = 1; value < 127; ++value) {
        Number().SetText(String(std::to_string(value)));
        NotificationRecorder changes(Number(), {NID_VALUE_CHANGE});
        const String padded("00" + std::to_string(value));
        Find("number/textBox").SetText(padded);
        Key(VirtualKey::Return);
        ASSERT_EQ(Text(), padded);
        ASSERT_EQ(changes.Count(), 0);
    }
}

TEST_F(NumericUpDownTest, EveryStepIsAnnouncedOnceAndNoneBeyondTheEnd)
{
    OpenRange(0, 127, {});
    NotificationRecorder changes(Number(), {NID_VALUE_CHANGE});
    Press("number/buttonUp");
    ExpectShows(1);
    AdvanceTime(20s);
    Release();
    ExpectShows(127);
    EXPECT_EQ(changes.Count(), 127);
    EXPECT_EQ(FocusPath(), "number/textBox");
}

TEST_F(NumericUpDownTest, ButtonsAndArrowKeysStepFromWhatWasTyped)
{
    OpenRange(-100, 100, L"5");
    SelectAll();
    Type(L"-50");
    Click("number/buttonDown");
    ExpectShows(-51);

    SelectAll();
    Type(L"20");
    for (int repeat = 0; repeat < 3; ++repeat)
        KeyDown(VirtualKey::Up);
    KeyUp(VirtualKey::Up);
    Key(VirtualKey::Up, ModifierState::kCtrl);
    AdvanceTime(200ms);
    ExpectShows(23);
    Key(VirtualKey::Down);
    AdvanceTime(200ms);
    ExpectShows(22);
    EXPECT_EQ(FocusPath(), "number/textBox");
}

TEST_F(NumericUpDownTest, WheelStepsTheBoxUnderThePointerWithinItsRangeAndLeavesTheFocus)
{
    OpenRange(-2, 2, {});
    Click("next/textBox");
    for (const char* part : {"number/textBox", "number/buttonUp", "number/buttonDown"}) {
        SCOPED_TRACE(part);
        Number().SetText(L"0");
        NotificationRecorder changes(Number(), {NID_VALUE_CHANGE});
        Wheel(part, 3);
        ExpectShows(2);
        Wheel(part, -5);
        ExpectShows(-2);
        Wheel(part, 1, Platform::WheelAxis::Horizontal);
        ExpectShows(-1);
        EXPECT_EQ(changes.Count(), 2 + 4 + 1);
        EXPECT_EQ(FocusPath(), "next/textBox");
    }

    // Beside the boxes, the wheel leaves the one with the focus alone.
    Wheel({5, 5}, 1);
    EXPECT_EQ(Find("next").GetValue(), 0);
    Number().SetEnabled(false);
    Wheel("number/textBox", 1);
    ExpectShows(-1);
}

TEST_F(NumericUpDownTest, WheelStepsFromWhatWasTyped)
{
    OpenRange(0, 127, L"5");
    SelectAll();
    Type(L"20");
    Wheel("number/buttonUp", 1);
    ExpectShows(21);
    EXPECT_EQ(FocusPath(), "number/textBox");
}

TEST_F(NumericUpDownTest, NewRangeKeepsTheNormalizedValueAndSendsNothing)
{
    OpenRange(0, 100, L"25");
    NotificationRecorder changes(Number(), {NID_VALUE_CHANGE});
    EXPECT_EQ(Number().SetRange(-12, 12, Taper::Linear), S_OK);
    EXPECT_EQ(Number().SetRange(0, 12, Taper::Exponential), E_INVALIDARG);
    ExpectShows(-6);
    EXPECT_EQ(changes.Count(), 0);
}

TEST_F(NumericUpDownTest, SubscriberMayCorrectOrRefuseTheTextFirst)
{
    OpenRange(0, 127, L"1");
    NotificationRecorder events(Number(), {NID_TEXTBOX_VALIDATING, NID_TEXTBOX_VALIDATED});
    events.onReceive = [](const LNotification& notification) {
        auto* validation = notification.GetParameterAs<LTextValidationParams>();
        validation->valid = validation->text != L"13";
        if (validation->text == L"134")
            validation->text = L"99";
    };
    Key(VirtualKey::End);
    Type(L"3\n");
    EXPECT_NEAR(Value(), 1, 1e-9);
    EXPECT_THAT(events.Take(), testing::ElementsAre(NID_TEXTBOX_VALIDATING));
    Type(L"4\n");
    ExpectShows(99);
    EXPECT_EQ(events.Take().back(), NID_TEXTBOX_VALIDATED);
}

TEST_F(NumericUpDownTest, SkinMayGiveAnInitialValueOrLeaveOutTheParts)
{
    SkinControl number = NumberBox("number", {10, 10});
    number.params["INITIAL_VALUE"] = "1";
    Open({{"Framework.NumericUpDown", "bare", {10, 50, 40, 20}, "White", {{.name = "other", .rect = {0, 0, 9, 9}}}},
          number});
    ExpectShows(1);

    Key(VirtualKey::Up);
    Find("bare").SetRange(0, 10, Taper::Linear);
    Find("bare").SetText(L"5");
    EXPECT_EQ(Find("bare").GetValue(), 0.5);
}

} // namespace
} // namespace Testing
