#pragma once

#include "kioframework/controls/Scrollbar.h"

namespace Kio {

/// From a scroll view whose client extent has changed. No payload.
inline constexpr NotificationId NID_CLIENT_EXTENT_CHANGE{L"NID_CLIENT_EXTENT_CHANGE"};

/// The axes on which a scroll view takes its client extent from its children.
enum class AutoExtent { None, Width, Height, Both };

/// A control whose content, the *client extent*, may be larger than its client area.
///
/// If the skin gives it the scrollbars "hBar" and "vBar", docked on both axes, it shows each only when it is needed,
/// keeps it in step with the scroll offset and works it with the wheel. A child "corner" says how thick they are, and
/// where they lie across their axis. The create parameters "AUTO_CLIENT_EXTENT_X" and "AUTO_CLIENT_EXTENT_Y" have the
/// extent follow the children.
class LScrollView : public LControl {
public:
    using LControl::LControl;

    const LPoint& GetClientExtent() const { return mExtent; }

    /// S_FALSE for the present extent.
    Result SetClientExtent(const LPoint& extent);

    /// The extent becomes the far edges of the children that scroll, plus the margin.
    Result SetAutoClientExtent(AutoExtent mode, const LIntPoint& margin);

    /// S_FALSE when the extent stays as it is.
    Result UpdateAutoClientExtent();

    /// Makes the vertical bar and the wheel scroll by whole lines of that height; 0 goes back to pixels.
    void SetLineScrolling(std::int32_t lineHeight);

    /// The bar that scrolls along the axis, shown or not; null when the skin has none.
    LScrollbar* GetBar(Axis axis) const { return GetBarState(axis).bar.Get(); }
    bool IsBarShown(Axis axis) const;

    /// The width of the vertical bar and the height of the horizontal one, or the size of the corner if there is one.
    LPoint GetBarsSize() const;

    /// Shows and hides the bars as the extent demands, then updates them. S_FALSE when called from within itself.
    Result UpdateBarLayout();

    /// Gives the bars their ranges, steps and thumbs, and brings the scroll offset within their ranges.
    void UpdateBars();

    Result ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor) override;

    /// The client part, less the bars that are shown.
    LRect GetClientArea() const override;
    LRect GetVisibleClientRect() const override;
    const LPoint& SetScrollOffset(const LPoint& offset) override;

    /// Unlimited on an axis without an extent.
    LRect GetScrollLimits() const override;
    LPoint GetMaxSelfSize() const override;

protected:
    virtual void OnClientExtentChanged();

    /// A bar has come or gone, and with it some of the client area.
    virtual void OnClientAreaChanged() {}
    virtual void OnBarVisibilityChanged(Axis /*axis*/) {}

    Result Initialize() override;
    Result ApplyAttributes() override;
    void UpdateVisibleRect() override;
    void OnParentResized(LControl& child) override;
    void OnChildLayoutChanged(LControl& child, std::int32_t index) override;
    void ScrollContent(const LPoint& oldOffset, const LPoint& newOffset) override;
    InputResult HandleMouseWheel(const LMouseWheelParam& wheel) override;
    InputResult HandleMouseHWheel(const LMouseWheelParam& wheel) override;

private:
    struct BarState {
        RCPtr<LScrollbar> bar;
        double thickness = 0;      ///< When shown.
        std::int32_t lineSize = 0; ///< 0 for scrolling by pixels.
    };

    BarState& GetBarState(Axis axis) { return axis == Axis::X ? mHorizontal : mVertical; }
    const BarState& GetBarState(Axis axis) const { return axis == Axis::X ? mHorizontal : mVertical; }

    void HookBars();
    LPoint GetChildrenExtent() const;
    PointT<bool> GetShownBars() const;
    PointT<bool> GetNeededBars(const LPoint& room) const;
    void ShowBar(Axis axis, bool show);
    void UpdateBar(Axis axis);
    double GetOffsetOfBar(Axis axis) const;
    void OnBarValueChange(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    InputResult ScrollByWheel(Axis preferredAxis, bool increase, Modifiers modifiers);

    LNotificationHandler<LScrollView> mHandlers{*this};
    BarState mHorizontal;
    BarState mVertical;
    RCPtr<LControl> mCorner;
    LPoint mExtent;
    AutoExtent mAutoExtent = AutoExtent::None;
    LIntPoint mAutoMargin;
    bool mInBarLayout = false;
    bool mInScrollOffset = false;
    bool mIsSettingBars = false; ///< What the bars report meanwhile is only an echo.
};

} // namespace Kio
