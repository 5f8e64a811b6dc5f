#include "kioframework/controls/Knob.h"

#include "kioframework/controlbase/Look.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kio {

namespace {

constexpr const wchar_t* kFullRangeParam = L"LINEAR_GESTURE_FULL_RANGE";
constexpr const wchar_t* kStartAngleParam = L"RADIAL_GESTURE_START_ANGLE";
constexpr const wchar_t* kEndAngleParam = L"RADIAL_GESTURE_END_ANGLE";
constexpr const wchar_t* kFineMultiplierParam = L"FINE_ADJUST_MULTIPLIER";

constexpr double kDefaultFineMultiplier = 0.25;
constexpr double kUsualFullRange = 128;

// Counted from the empty slot that ends the frames.
constexpr std::int32_t kFocusOverlayOffset = 1;
constexpr std::int32_t kDisabledOverlayOffset = 2;

constexpr double kFullTurn = 360;
constexpr double kQuarterTurn = kFullTurn / 4;
constexpr double kDegreesPerRadian = kFullTurn / (2 * std::numbers::pi);

/// How far a move turns the knob, in pixels. Right and down, or left and up, work against each other; when their
/// balance goes against the trend of the last two moves, only the part that follows the trend counts.
double GetTravel(const LPoint& move, const LPoint& lastTwoMoves)
{
    const double travel = move.x - move.y;
    const double trend = lastTwoMoves.x - lastTwoMoves.y;
    if (move.x * move.y <= 0 || travel * trend >= 0)
        return travel;
    return (trend > 0) == (move.x > 0) ? move.x : -move.y;
}

} // namespace

// ---- Creation ----

Result LKnob::Initialize()
{
    const Result result = LControl::Initialize();
    if (Succeeded(result)) {
        ReadGesture();
        SetRange(0, ValueInput::kDefaultMaximum, Taper::Linear);
    }
    return result;
}

void LKnob::ReadGesture()
{
    const auto read = [this](const wchar_t* name) { return GetCreateParam(name).value_or(String()); };
    mFullRange = read(kFullRangeParam).ToInt();
    mFineMultiplier = read(kFineMultiplierParam).ToDouble();
    if (mFineMultiplier == 0)
        mFineMultiplier = kDefaultFineMultiplier;

    const double start = read(kStartAngleParam).ToDouble();
    const double end = read(kEndAngleParam).ToDouble();
    if (start != 0 || end != 0) {
        mArc = {WrapAngle(start), WrapAngle(end)};
        if (mArc->end <= mArc->start)
            mArc->end += kFullTurn;
    }
}

Result LKnob::OnCreateComplete()
{
    mFrameCount = 0;
    while (HasLookAt(mFrameCount))
        ++mFrameCount;
    OnValueChanged();
    UpdateOverlay();
    return S_OK;
}

// ---- Value and looks ----

double LKnob::SetValue(double normalized)
{
    if (!HasCondition(Condition::kLeftDragging))
        return LControl::SetValue(normalized);
    mValueInput.Defer(normalized);
    return GetValue();
}

void LKnob::OnValueChanged()
{
    if (mFrameCount > 0)
        SetLookIndex(RoundToInt((mFrameCount - 1) * GetValue()));
}

void LKnob::UpdateOverlay()
{
    const std::int32_t focused = mFrameCount + kFocusOverlayOffset;
    const std::int32_t disabled = mFrameCount + kDisabledOverlayOffset;
    if (!HasLookAt(focused) && !HasLookAt(disabled))
        return;

    const std::int32_t overlay = !IsEnabled(true) ? disabled : HasFocus() ? focused : kNotFound;
    const ConstRCPtr<LVisualPart> part = HasLookAt(overlay) ? GetLook(overlay)->GetClientPart() : nullptr;
    for (std::int32_t frame = 0; frame < mFrameCount; ++frame)
        SetLookImage(part ? part->GetBitmap() : nullptr, ResizeType::Stretch, frame, false);
}

// ---- Dragging ----

void LKnob::OnConditionsChanged(const LConditionsParam& change)
{
    if (change.Gained(Condition::kLeftDragging)) {
        const LIntPoint point = (change.point - GetPosition()).Round();
        mPreviousPoint = mLastPoint = point.ToDouble();
        AngleAtPoint(point);
        mValueInput.BeginHold();
    } else if (change.Lost(Condition::kLeftDragging)) {
        mValueInput.EndHold();
    }
    if (change.Lost(Condition::kHasFocus))
        mValueInput.OnFocusLost();
    if (change.Changed(Condition::kHasFocus | Condition::kEnabled))
        UpdateOverlay();
}

void LKnob::OnPointerMove(const LPointWithModifiersParam& move)
{
    if (!HasCondition(Condition::kLeftDragging))
        return;
    if (mArc)
        AngleAtPoint(move.point);
    else
        TurnByMove(move.point, (move.modifiers & ModifierState::kCtrl) != 0);
}

// Left to the frames, it is near the usual range and gives each of them the same whole number of pixels.
double LKnob::GetFullRange() const
{
    if (mFullRange != 0)
        return mFullRange;
    const double frames = std::max(mFrameCount, 1);
    return frames * std::max(std::round(kUsualFullRange / frames), 1.0);
}

void LKnob::TurnByMove(const LIntPoint& point, bool isFine)
{
    const double travel = GetTravel(point.ToDouble() - mLastPoint, point.ToDouble() - mPreviousPoint);
    mPreviousPoint = std::exchange(mLastPoint, point.ToDouble());

    // A range of one position still has its two ends.
    const auto countSteps = [](double positions) { return positions == 1 ? 1 : positions - 1; };
    const double scale = isFine ? mFineMultiplier : 1;
    const double value = std::clamp(GetValue() + travel / countSteps(GetFullRange()) * scale, 0.0, 1.0);
    const double grid = countSteps(GetFullRange() / scale);
    LControl::SetValue(std::round(grid * value) / grid);
}

double LKnob::WrapAngle(double degrees)
{
    const double rest = std::fmod(degrees, kFullTurn);
    const double wrapped = rest < 0 ? rest + kFullTurn : rest;
    return wrapped < kFullTurn ? wrapped : 0;
}

LKnob::Polar LKnob::ToPolar(const LPoint& point)
{
    return {std::hypot(point.x, point.y), std::atan2(point.y, point.x)};
}

void LKnob::AngleAtPoint(const LIntPoint& point)
{
    const LRect client = GetClientRect();
    const LPoint centre{std::trunc(client.x + client.width / 2), std::trunc(client.y + client.height / 2)};
    const Polar polar = ToPolar(point.ToDouble() - centre);
    if (!mArc || polar.radius == 0)
        return;

    const auto [start, end] = *mArc;
    double angle = WrapAngle(polar.angle * kDegreesPerRadian + kQuarterTurn);
    if (angle <= start)
        angle += kFullTurn;

    const double middleOfGap = (end + start + kFullTurn) / 2;
    LControl::SetValue(angle <= middleOfGap ? (angle - start) / (end - start) : 0);
}

} // namespace Kio
