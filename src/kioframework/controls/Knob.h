#pragma once

#include "kioframework/controls/ValueInput.h"

namespace Kio {

/// A value, at first in the range 0..127, shown by one frame of a film strip.
///
/// The frames are the looks up to the first empty slot. The two slots after that one may hold looks whose client
/// images are laid over the frames: the first while the knob has the focus, the second while it is disabled.
///
/// Besides stepping as ValueInput describes, the user drags the knob. With the create parameters
/// "RADIAL_GESTURE_START_ANGLE" and "RADIAL_GESTURE_END_ANGLE" the value follows the pointer's angle round the centre.
/// Without them it rises as the pointer moves right or up, through the whole range in "LINEAR_GESTURE_FULL_RANGE"
/// pixels; Ctrl scales that movement by "FINE_ADJUST_MULTIPLIER". Angles are in degrees, clockwise from the top.
class LKnob : public LControl {
public:
    struct Polar {
        double radius;
        double angle; ///< In radians, from the X axis towards the Y axis.
    };

    using LControl::LControl;

    /// While the left button is held on the knob, the value waits for the release.
    double SetValue(double normalized) override;

    /// The same direction as an angle from 0 up to 360; 0 for an angle that is not finite.
    static double WrapAngle(double degrees);
    static Polar ToPolar(const LPoint& point);

    /// Turns the knob towards a point in its own coordinates, or to the nearer end of its arc.
    void AngleAtPoint(const LIntPoint& point);

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnValueChanged() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    void OnPointerMove(const LPointWithModifiersParam& move) override;
    InputResult HandleKey(LKeyParam& key) override { return mValueInput.HandleKey(key); }
    InputResult HandleMouseWheel(const LMouseWheelParam& wheel) override { return mValueInput.HandleWheel(wheel); }
    InputResult HandleMouseHWheel(const LMouseWheelParam& wheel) override { return mValueInput.HandleWheel(wheel); }

private:
    struct Arc {
        double start;
        double end; ///< Above `start`, by a full turn at most.
    };

    void ReadGesture();
    double GetFullRange() const;
    void TurnByMove(const LIntPoint& point, bool isFine);
    void UpdateOverlay();

    ValueInput mValueInput{*this};
    std::int32_t mFrameCount = 0;
    std::optional<Arc> mArc;     ///< Of the radial gesture; without it, the gesture is linear.
    std::int32_t mFullRange = 0; ///< 0 leaves it to the number of frames.
    double mFineMultiplier = 0;
    LPoint mLastPoint; ///< Of a drag, like the one before it.
    LPoint mPreviousPoint;
};

} // namespace Kio
