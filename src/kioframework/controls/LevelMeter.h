#pragma once

#include "kioframework/controls/Panel.h"

namespace Kio {

/// From a level meter whose latched clip light has been clicked off. No payload.
inline constexpr NotificationId NID_CLIPLIGHT_UNLATCHED{L"NID_CLIPLIGHT_UNLATCHED"};

/// Shows a signal level, which is its value. It is vertical when it is higher than wide, and never takes the focus.
///
/// Any of its parts may be missing:
/// - The panel "activeOverlay" is as long as the level or, in a vertical meter, as what the level leaves: a mask.
/// - The panel "peakLo" marks the peak. The skin places it for a peak of 0, and "peakHi" for one of 1; the absolute
///   part of its position then becomes its share of the way between the two.
/// - "clipButton" is the clip light, which is lit through its value.
class LLevelMeter : public LControl {
public:
    using LControl::LControl;

    /// Reports no new clip.
    virtual Result SetLevels(double level, double peak) { return SetLevelsAndClip(level, peak, mClipCount); }

    /// A count that differs from the last lights the clip light. The same count puts it out, unless it is latched.
    virtual Result SetLevelsAndClip(double level, double peak, std::int32_t clipCount);

    /// A latched light stays lit until it is clicked. Puts the light out in any case; E_FAIL without one.
    virtual Result SetClipLatch(bool latch);
    virtual bool IsClipLit() const;

    virtual std::int32_t GetClipCount() const { return mClipCount; }
    virtual void SetClipCount(std::int32_t count) { mClipCount = count; }

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnValueChanged() override;

private:
    void ShowPeak(double peak);
    void OnClipLightClick();

    LNotificationHandler<LLevelMeter> mHandlers{*this};
    RCPtr<LPanel> mOverlay;
    RCPtr<LPanel> mPeakMarker;
    RCPtr<LControl> mClipLight;
    Axis mAxis = Axis::X;
    double mPeakTravel = 0; ///< From a peak of 0 to one of 1, in pixels.
    std::int32_t mClipCount = 0;
    bool mLatchesClip = false;
    bool mIsSettingLevel = false;
};

} // namespace Kio
