#pragma once

#include "kioframework/controls/Panel.h"
#include "kioframework/controls/RepeatTimer.h"
#include "kioframework/controls/ValueInput.h"

namespace Kio {

namespace SliderLook {
inline constexpr std::int32_t kNormal = 0;
inline constexpr std::int32_t kFocused = 1;
inline constexpr std::int32_t kDisabled = 2;
} // namespace SliderLook

/// A value, at first in the range 0..127, shown by a thumb on a straight track of any direction.
///
/// The skin places two buttons where the thumb is to lie for the lowest and for the highest value, "thumbStart" and
/// "thumbEnd". Both are hidden, and the "thumb" is made as a copy of the first. The user drags the thumb, holds the
/// left button on the track, or steps as ValueInput describes; without the markers only the steps are left.
///
/// All points are in content coordinates and stand for the top left corner of the thumb, unless stated otherwise.
class LSlider : public LPanel {
public:
    using LPanel::LPanel;

    /// While the thumb is being dragged, the value waits for the end of the drag.
    double SetValue(double normalized) override;

    /// Does not wait for a drag to end. Returns the stored value.
    virtual double SetValueAndPlaceThumb(double normalized);
    virtual void SetValueFromThumb();

    /// Moves the thumb to the value, unless it is being dragged.
    virtual void PlaceThumb();

    /// Where the dragged thumb goes for a pointer at `pointer`.
    virtual LIntPoint ProjectPointOnTrack(const LIntPoint& pointer) const;

    /// The distance from the start of the track, in lengths of the track; 0 when it has no length.
    virtual double GetTrackPosition(const LIntPoint& point) const;

    virtual double GetNormalizedValue() const { return GetValue(); }

    InputResult HandleHotKey(LKeyParam& key) override;

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    Result AddSubControl(const RCPtr<LControl>& child, const ConstRCPtr<LControlDescriptor>& descriptor) override;
    void UpdateVisibleRect() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    void OnIdle() override;
    void OnLeftDoubleClick(const LMouseButtonParam& click) override;
    InputResult HandleMouseWheel(const LMouseWheelParam& wheel) override { return mValueInput.HandleWheel(wheel); }
    InputResult HandleMouseHWheel(const LMouseWheelParam& wheel) override { return mValueInput.HandleWheel(wheel); }

private:
    bool HasTrack() const { return mThumb && mThumbStart && mThumbEnd; }
    RCPtr<LControlDescriptor> DescribeThumb() const;
    void HookThumb();
    void UpdateLook();

    LIntPoint GetNearestTrackPoint(const LPoint& point) const;
    LPoint GetThumbAnchor() const;
    bool MoveThumb(const LIntPoint& point);

    /// `pointer` is in the slider's own coordinates.
    void StepTowardPoint(const LIntPoint& pointer);

    void OnThumbLeftDragConditionChange(const RCPtr<LNotification>& notification);
    void OnThumbMouseMove(const RCPtr<LNotification>& notification);

    LNotificationHandler<LSlider> mHandlers{*this};
    ValueInput mValueInput{*this};
    RCPtr<LControl> mThumb;
    RCPtr<LControl> mThumbStart;
    RCPtr<LControl> mThumbEnd;
    std::optional<LIntPoint> mGrabOffset; ///< While the thumb is dragged: the point of it that the pointer holds.
    std::optional<RepeatTimer> mRepeat;   ///< While the left button is held on the track.
};

} // namespace Kio
