#pragma once

#include "kioframework/controlbase/Control.h"
#include "kioframework/controls/RepeatTimer.h"

namespace Kio {

/// The bits of a scrollbar's key mask. Of the arrow and page keys, a bar takes only those that go its way.
namespace ScrollKey {
inline constexpr std::int32_t kUp = 0x01;
inline constexpr std::int32_t kDown = 0x02;
inline constexpr std::int32_t kLeft = 0x04;
inline constexpr std::int32_t kRight = 0x08;
inline constexpr std::int32_t kPageUp = 0x10;
inline constexpr std::int32_t kPageDown = 0x20;
inline constexpr std::int32_t kHome = 0x40;
inline constexpr std::int32_t kEnd = 0x80;
inline constexpr std::int32_t kAll = 0xFF;
} // namespace ScrollKey

/// Shows its value as a thumb on a track. The value follows the dragged thumb, goes by pages while the track is held
/// and by lines while a step button is, and answers the navigation keys that reach its parent.
///
/// Its parts, any of which may be missing, are the buttons "dec" and "inc", and "channel" with its child "thumb". The
/// channel's second look shows on the stretch that is pressed. The bar is vertical unless "inc" lies beside "dec".
class LScrollbar : public LControl {
public:
    LScrollbar(LControl* parent, const String& name);

    Axis GetAxis() const { return mAxis; }

    /// While the user holds the thumb, the value is put by until the release, and the present one is returned.
    double SetValue(double normalized) override;

    /// Sets the value even while the thumb is held.
    double ApplyValue(double normalized);

    /// Keeps the value in range units, as far as the new range allows.
    Result SetRange(double minimum, double maximum, Taper taper) override;

    // The steps are normalized, like the value.
    double GetLineStep() const { return mLineStep; }
    double GetPageStep() const { return mPageStep; }
    void SetLineStep(double step) { mLineStep = step; }
    void SetPageStep(double step) { mPageStep = step; }

    /// The thumb's share of the track. However small that is, the thumb is no shorter than it is thick.
    void SetThumbRatio(double ratio);

    /// Made of ScrollKey bits, and all of them at first. Further bits are dropped, and give E_INVALIDARG.
    Result SetKeyMask(std::int32_t mask);
    std::int32_t GetKeyMask() const { return mKeyMask; }

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void UpdateVisibleRect() override;
    void OnIdle() override;

private:
    enum class ChannelPart { None, BeforeThumb, AfterThumb };

    struct ThumbDrag {
        double grabOffset; ///< From the start of the thumb to the pointer.
        std::optional<double> pendingValue;
    };

    struct ChannelPress {
        ChannelPart part;
        RepeatTimer timer;
    };

    void HookChannel();
    void HookStepButtons();

    // The thumb. Positions are along the axis, in the channel's content coordinates.
    double GetTrackLength() const;
    double GetThumbPosition() const;
    double GetThumbTravel() const;
    void UpdateThumb();
    void PlaceThumb();
    void MoveThumbTo(double position);
    void ValueFromThumb();
    void OnThumbDragChange(const RCPtr<LNotification>& notification);
    void OnThumbMouseMove(const RCPtr<LNotification>& notification);

    // The channel
    ChannelPart HitTestChannel() const;
    bool IsPointerInPressRegion() const;
    LIntRect GetPressedStretch() const;
    void StepPage();
    void UpdateChannelPress();
    void RestoreChannelLook();
    void OnChannelDragChange(const RCPtr<LNotification>& notification);
    void OnChannelHoverChange(const RCPtr<LNotification>& notification);

    void OnButtonAutoRepeat(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    bool OnNavigationKey(const RCPtr<LNotification>& notification);

    LNotificationHandler<LScrollbar> mHandlers{*this};
    RCPtr<LControl> mChannel;
    RCPtr<LControl> mThumb; ///< Only with a channel.
    Axis mAxis = Axis::Y;
    double mLineStep = 0.02;
    double mPageStep = 0.2;
    double mThumbRatio = 0.1;
    double mMinThumbLength = 10;
    double mThumbLength = 0;
    std::int32_t mKeyMask = 0;
    std::optional<ThumbDrag> mThumbDrag;
    std::optional<ChannelPress> mChannelPress;
};

} // namespace Kio
