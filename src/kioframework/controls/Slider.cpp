#include "kioframework/controls/Slider.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controls/Button.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

constexpr const wchar_t* kSliderThumbName = L"thumb";
constexpr const wchar_t* kThumbStartName = L"thumbStart";
constexpr const wchar_t* kThumbEndName = L"thumbEnd";

/// The share of the range that one step on the track covers.
constexpr double kTrackStep = 0.1;

// In seconds.
constexpr double kTrackRepeatDelay = 0.3;
constexpr double kTrackRepeatInterval = 0.1;

LPoint GetPixelPosition(const LControl& control)
{
    return control.GetPosition().Round().ToDouble();
}

double GetLength(const LPoint& vector)
{
    return std::hypot(vector.x, vector.y);
}

/// The foot of the perpendicular from a point onto a line that is neither horizontal nor vertical, moved along the
/// line to a whole x.
LPoint DropPerpendicular(const LPoint& point, const LPoint& start, const LPoint& end)
{
    const double slope = (end.y - start.y) / (end.x - start.x);
    const LPoint offset = point - start;
    const double x = std::round(start.x + (offset.x + offset.y * slope) / (1 + slope * slope));
    return {x, start.y + (x - start.x) * slope};
}

} // namespace

// ---- Creation ----

Result LSlider::Initialize()
{
    if (Failed(LPanel::Initialize()))
        return E_FAIL;

    mThumbStart = FindChild(kThumbStartName);
    mThumbEnd = FindChild(kThumbEndName);
    mThumb = FindChild(kSliderThumbName);
    if (!mThumb && mThumbStart)
        mThumb = LFrameworkApp::Get().GetControlFactory().CreateControl(DescribeThumb(), this);
    if (mThumb)
        HookThumb();

    SetRange(0, ValueInput::kDefaultMaximum, Taper::Linear);
    SetInputMode(kNoTextInputMode);
    return S_OK;
}

RCPtr<LControlDescriptor> LSlider::DescribeThumb() const
{
    const LControlDescriptor& marker = *mThumbStart->GetDescriptor();
    const RCPtr<LLayoutDescriptor> layout = marker.layout->Clone();
    layout->x.position = {};
    layout->y.position = {};
    layout->tabStop = 0;
    layout->visible = true;
    return LControlDescriptor::CloneWithLayout(marker, kSliderThumbName, layout);
}

void LSlider::HookThumb()
{
    mHandlers.AddHandler(&LSlider::OnThumbMouseMove, mThumb, NID_MOUSE_MOVE);
    mHandlers.AddHandler(&LSlider::OnThumbLeftDragConditionChange, mThumb, NID_LEFT_DRAG_CONDITION_CHANGE);
    if (auto* button = dynamic_cast<LButton*>(mThumb.Get()))
        button->SetKeepsPressedOutside(true);
}

Result LSlider::OnCreateComplete()
{
    for (const RCPtr<LControl>& marker : {mThumbEnd, mThumbStart}) {
        if (marker)
            marker->SetVisible(false);
    }
    PlaceThumb();
    UpdateLook();
    return S_OK;
}

// No skin describes the thumb, so it is made anew from the marker, which has its new descriptor by now.
Result LSlider::AddSubControl(const RCPtr<LControl>& child, const ConstRCPtr<LControlDescriptor>& descriptor)
{
    if (!descriptor && child == mThumb && mThumbStart)
        return LPanel::AddSubControl(child, DescribeThumb());
    return LPanel::AddSubControl(child, descriptor);
}

// ---- Value and thumb ----

double LSlider::SetValue(double normalized)
{
    if (!mGrabOffset)
        return SetValueAndPlaceThumb(normalized);
    mValueInput.Defer(normalized);
    return GetNormalizedValue();
}

double LSlider::SetValueAndPlaceThumb(double normalized)
{
    const auto self = KeepAlive();
    LPanel::SetValue(normalized);
    PlaceThumb();
    return GetNormalizedValue();
}

void LSlider::SetValueFromThumb()
{
    if (HasTrack())
        SetValueAndPlaceThumb(GetTrackPosition(mThumb->GetPosition().Round()));
}

void LSlider::PlaceThumb()
{
    if (!HasTrack() || mGrabOffset)
        return;
    const LPoint start = GetPixelPosition(*mThumbStart);
    const LPoint track = GetPixelPosition(*mThumbEnd) - start;
    const double value = GetNormalizedValue();
    MoveThumb(start.Round().OffsetBy({track.x * value, track.y * value}));
}

// False when the thumb is there already.
bool LSlider::MoveThumb(const LIntPoint& point)
{
    if (point == mThumb->GetPosition().Round())
        return false;
    PositionSpec x;
    PositionSpec y;
    x.absolute = point.x;
    y.absolute = point.y;
    mThumb->SetPlacement(x, mThumb->GetLayout().x.size, y, mThumb->GetLayout().y.size);
    return true;
}

void LSlider::UpdateVisibleRect()
{
    LPanel::UpdateVisibleRect();
    PlaceThumb();
}

// ---- The track ----

LIntPoint LSlider::ProjectPointOnTrack(const LIntPoint& pointer) const
{
    return HasTrack() ? GetNearestTrackPoint(pointer.ToDouble() - mGrabOffset.value_or(LIntPoint{}).ToDouble())
                      : pointer;
}

LIntPoint LSlider::GetNearestTrackPoint(const LPoint& point) const
{
    const LPoint start = GetPixelPosition(*mThumbStart);
    const LPoint end = GetPixelPosition(*mThumbEnd);
    LPoint nearest = start.x != end.x && start.y != end.y ? DropPerpendicular(point, start, end) : point;
    for (const Axis axis : kAxes) {
        const auto [low, high] = std::minmax({start.Axis(axis), end.Axis(axis)});
        nearest.Axis(axis) = std::clamp(nearest.Axis(axis), low, high);
    }
    return nearest.Round();
}

double LSlider::GetTrackPosition(const LIntPoint& point) const
{
    if (!HasTrack())
        return 0;
    const LPoint start = mThumbStart->GetPosition();
    const double length = GetLength(mThumbEnd->GetPosition() - start);
    return length > 0 ? GetLength(point.ToDouble() - start) / length : 0;
}

// The point of the thumb that makes for the pointer: the anchor of the marker, or its middle if it has none.
LPoint LSlider::GetThumbAnchor() const
{
    LPoint anchor;
    for (const Axis axis : kAxes) {
        const float share = mThumbStart->GetLayout().GetAxis(axis).position.anchor;
        anchor.Axis(axis) = std::round(mThumbStart->GetSize().Axis(axis) * (share != 0 ? share : 0.5));
    }
    return anchor;
}

void LSlider::StepTowardPoint(const LIntPoint& pointer)
{
    if (!HasTrack())
        return;
    const LPoint inContent = pointer.ToDouble() - GetClientRect().Origin() + GetScrollOffset();
    const double target = GetTrackPosition(GetNearestTrackPoint(inContent - GetThumbAnchor()));
    const double value = GetNormalizedValue();
    SetValueAndPlaceThumb(std::clamp(target, value - kTrackStep, value + kTrackStep));
}

// ---- Input ----

void LSlider::OnThumbLeftDragConditionChange(const RCPtr<LNotification>& notification)
{
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    if (!change || change->Has(Condition::kLeftDragging) == mGrabOffset.has_value())
        return;

    if (mGrabOffset) {
        mGrabOffset.reset();
        mValueInput.EndHold();
    } else {
        mGrabOffset = (change->point - mThumb->GetPosition()).Round();
        mValueInput.BeginHold();
    }
}

void LSlider::OnThumbMouseMove(const RCPtr<LNotification>& notification)
{
    const auto* move = notification->GetParameterAs<LPointWithModifiersParam>();
    if (move && mGrabOffset && HasTrack() &&
        MoveThumb(ProjectPointOnTrack(move->point.OffsetBy(mThumb->GetPosition()))))
        SetValueFromThumb();
}

void LSlider::OnConditionsChanged(const LConditionsParam& change)
{
    if (change.Gained(Condition::kLeftDragging) && !mRepeat && IsEnabled(true)) {
        mRepeat.emplace(kTrackRepeatDelay, kTrackRepeatInterval);
        RequestIdle();
    } else if (change.Lost(Condition::kLeftDragging) && mRepeat) {
        mRepeat.reset();
        ReleaseIdle();
    }
    if (change.Lost(Condition::kContainsFocus))
        mValueInput.OnFocusLost();
    UpdateLook();
}

void LSlider::UpdateLook()
{
    using namespace SliderLook;
    SetLookIndex(!IsEnabled(true) ? kDisabled : ContainsFocus() ? kFocused : kNormal);
}

void LSlider::OnIdle()
{
    const std::optional<LIntPoint> pointer = GetPointerPosition();
    if (mRepeat && pointer && IsPointerInside() && IsEnabled(true) && mRepeat->Poll())
        StepTowardPoint(*pointer);
}

void LSlider::OnLeftDoubleClick(const LMouseButtonParam& click)
{
    if (click.isDoubleClick)
        StepTowardPoint(click.point);
}

InputResult LSlider::HandleHotKey(LKeyParam& key)
{
    const InputResult result = mValueInput.HandleKey(key);
    return result == InputResult::NotHandled ? LPanel::HandleHotKey(key) : result;
}

} // namespace Kio
