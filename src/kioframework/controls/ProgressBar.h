#pragma once

#include "kioframework/controls/Label.h"
#include "kioframework/controls/Panel.h"

namespace Kio {

/// Shows how far something has come, which is its value, in the range 0..100. It never takes the focus.
///
/// Any of its parts may be missing: the panel "activeOverlay", which is as wide as the progress, and the labels
/// "percentCompleteLabel" and "timeRemainingLabel". The last is hidden until there is a time to show.
class LProgressBar : public LControl {
public:
    using LControl::LControl;

    /// Words the time in the user's language; a negative one counts as 0.
    virtual void SetTimeRemaining(std::int32_t seconds);

    /// Has each advance of the value set the remaining time, going by the average speed from now on. The estimate
    /// ends by itself at 100.
    virtual void EnableTimeEstimate(bool enable);

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnValueChanged() override;

private:
    struct Moment {
        double time; ///< In seconds.
        double value;
    };

    struct Estimate {
        Moment start;
        Moment reference; ///< Only a later and higher value says something new.
    };

    Moment GetNow() const;
    void UpdateEstimate();

    RCPtr<LPanel> mOverlay;
    RCPtr<LLabel> mTimeLabel;
    RCPtr<LLabel> mPercentLabel;
    std::optional<Estimate> mEstimate;
    bool mShowsTime = false;
};

} // namespace Kio
