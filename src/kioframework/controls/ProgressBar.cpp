#include "kioframework/controls/ProgressBar.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controls/ActiveOverlay.h"
#include "kioframework/utilities/storage/NumberFormat.h"

#include <algorithm>
#include <chrono>

namespace Kio {

namespace {

constexpr const wchar_t* kTimeLabelName = L"timeRemainingLabel";
constexpr const wchar_t* kPercentLabelName = L"percentCompleteLabel";

/// The keys of a word in the framework's string table.
struct UnitKeys {
    const wchar_t* singular;
    const wchar_t* plural;
};

constexpr UnitKeys kHourKeys{L"HOURS_SINGULAR", L"HOURS_PLURAL"};
constexpr UnitKeys kMinuteKeys{L"MINUTES_SINGULAR", L"MINUTES_PLURAL"};
constexpr UnitKeys kSecondKeys{L"SECONDS_SINGULAR", L"SECONDS_PLURAL"};
constexpr const wchar_t* kRemainingKey = L"REMAINING";

constexpr double kPercent = 100;

/// The reference of an estimate moves on once it is older than this, in seconds.
constexpr double kReferenceLifetime = 1;

String GetWord(const wchar_t* key)
{
    const RCPtr<LStringTable>& table = LFrameworkApp::Get().GetFrameworkStringTable();
    return table ? table->GetText(key) : String();
}

/// With a blank at its end.
String WordAmount(std::int64_t amount, const UnitKeys& unit)
{
    return FormatInt(static_cast<std::int32_t>(amount)) + L' ' + GetWord(amount == 1 ? unit.singular : unit.plural) +
           L' ';
}

String WordRemainingTime(std::chrono::seconds remaining)
{
    const std::chrono::hh_mm_ss time(remaining);
    String text;
    if (remaining >= std::chrono::hours(1))
        text += WordAmount(time.hours().count(), kHourKeys);
    if (remaining >= std::chrono::minutes(1))
        text += WordAmount(time.minutes().count(), kMinuteKeys);
    return text + WordAmount(time.seconds().count(), kSecondKeys) + GetWord(kRemainingKey);
}

} // namespace

// ---- Creation ----

Result LProgressBar::Initialize()
{
    const Result result = LControl::Initialize();
    mOverlay = FindActiveOverlay(*this);
    mTimeLabel = FindChild<LLabel>(kTimeLabelName);
    mPercentLabel = FindChild<LLabel>(kPercentLabelName);
    SetRange(0, kPercent, Taper::Linear);
    return result;
}

Result LProgressBar::OnCreateComplete()
{
    SetNotFocusable(true);
    if (mTimeLabel)
        mTimeLabel->SetVisible(mShowsTime);
    OnValueChanged();
    return S_OK;
}

// ---- Progress and time ----

void LProgressBar::OnValueChanged()
{
    if (mOverlay)
        SetOverlayLength(*mOverlay, Axis::X, GetValue() * GetWidth());
    if (mPercentLabel)
        mPercentLabel->SetText(FormatWholeNumber(GetValue() * kPercent));
    if (mEstimate)
        UpdateEstimate();
    if (GetValue() >= 1)
        mEstimate.reset();
}

void LProgressBar::SetTimeRemaining(std::int32_t seconds)
{
    mShowsTime = true;
    if (mTimeLabel) {
        mTimeLabel->SetVisible(true);
        mTimeLabel->SetText(WordRemainingTime(std::chrono::seconds(std::max(seconds, 0))));
    }
}

void LProgressBar::EnableTimeEstimate(bool enable)
{
    if (!enable) {
        mEstimate.reset();
    } else if (!mEstimate) {
        const Moment now = GetNow();
        mEstimate = {now, now};
    }
}

LProgressBar::Moment LProgressBar::GetNow() const
{
    return {LFrameworkApp::Get().GetTime(), GetValue()};
}

void LProgressBar::UpdateEstimate()
{
    const Moment now = GetNow();
    auto& [start, reference] = *mEstimate;
    if (now.value <= reference.value || now.time <= reference.time)
        return;

    if (now.time - reference.time > kReferenceLifetime)
        reference = now;
    const double speed = (now.value - start.value) / (now.time - start.time);
    SetTimeRemaining(RoundToInt((1 - now.value) / speed));
}

} // namespace Kio
