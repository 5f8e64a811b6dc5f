#include "kioframework/controls/ScrollView.h"

#include "kioframework/controlbase/ScopedFlag.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

constexpr const wchar_t* kHorizontalBarName = L"hBar";
constexpr const wchar_t* kVerticalBarName = L"vBar";
constexpr const wchar_t* kCornerName = L"corner";
constexpr const wchar_t* kAutoExtentXParam = L"AUTO_CLIENT_EXTENT_X";
constexpr const wchar_t* kAutoExtentYParam = L"AUTO_CLIENT_EXTENT_Y";

constexpr double kExtentTolerance = 10 * std::numeric_limits<double>::epsilon();
constexpr double kLinesPerPage = 10;

/// A bar's value may fall this much short of a whole line through rounding errors.
constexpr double kLineTolerance = 1e-6;

Axis Across(Axis axis)
{
    return axis == Axis::X ? Axis::Y : Axis::X;
}

} // namespace

// ---- Creation and skin ----

Result LScrollView::Initialize()
{
    if (const Result result = LControl::Initialize(); Failed(result))
        return result;

    HookBars();
    UpdateBarLayout();
    return S_OK;
}

void LScrollView::HookBars()
{
    mCorner = FindChild(kCornerName);
    for (const Axis axis : kAxes) {
        BarState& state = GetBarState(axis);
        state.bar = FindChild<LScrollbar>(axis == Axis::X ? kHorizontalBarName : kVerticalBarName);
        state.thickness = mCorner ? mCorner->GetLayout().GetAxis(Across(axis)).size.absolute : 0;
        if (!state.bar)
            continue;
        if (!IsCreated())
            mHandlers.AddHandler(&LScrollView::OnBarValueChange, state.bar, NID_VALUE_CHANGE);
        if (state.thickness == 0)
            state.thickness = state.bar->GetSize().Axis(Across(axis));
    }
}

Result LScrollView::ApplyAttributes()
{
    const Result result = LControl::ApplyAttributes();
    if (GetDescriptor()->createParams) {
        const bool width = GetCreateFlag(kAutoExtentXParam).value_or(false);
        const bool height = GetCreateFlag(kAutoExtentYParam).value_or(false);
        if (width)
            SetAutoClientExtent(height ? AutoExtent::Both : AutoExtent::Width, {});
        else
            SetAutoClientExtent(height ? AutoExtent::Height : AutoExtent::None, {});
    }
    return result;
}

Result LScrollView::ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    if (!IsCreated())
        return LControl::ApplySkin(descriptor);

    // Halfway through, the children say nothing of the extent; and a bar must not be hidden before it is measured.
    const auto self = KeepAlive();
    const AutoExtent autoExtent = std::exchange(mAutoExtent, AutoExtent::None);
    Result result = S_OK;
    {
        const ScopedFlag holdingBars(mInBarLayout);
        result = LControl::ApplySkin(descriptor);
    }
    HookBars();
    mAutoExtent = autoExtent;
    UpdateVisibleRect();
    return result;
}

// ---- Extent ----

Result LScrollView::SetClientExtent(const LPoint& extent)
{
    if (std::abs(extent.x - mExtent.x) < kExtentTolerance && std::abs(extent.y - mExtent.y) < kExtentTolerance)
        return S_FALSE;

    const auto self = KeepAlive();
    mExtent = extent;
    OnClientExtentChanged();
    Distribute(NID_CLIENT_EXTENT_CHANGE);
    return S_OK;
}

void LScrollView::OnClientExtentChanged()
{
    UpdateBarLayout();
}

Result LScrollView::SetAutoClientExtent(AutoExtent mode, const LIntPoint& margin)
{
    mAutoExtent = mode;
    mAutoMargin = margin;
    UpdateAutoClientExtent();
    return S_OK;
}

Result LScrollView::UpdateAutoClientExtent()
{
    if (mAutoExtent == AutoExtent::None)
        return S_FALSE;

    const LPoint automatic = GetChildrenExtent() + mAutoMargin.ToDouble();
    return SetClientExtent({mAutoExtent == AutoExtent::Height ? mExtent.x : automatic.x,
                            mAutoExtent == AutoExtent::Width ? mExtent.y : automatic.y});
}

// What floats, such as a tooltip, is no content.
LPoint LScrollView::GetChildrenExtent() const
{
    LPoint extent;
    for (const RCPtr<LControl>& child : GetChildren()) {
        const LRect rect = child->GetRect().ToIntRect().ToDouble();
        for (const Axis axis : kAxes) {
            if (!child->IsDocked(axis) && !child->IsUnclipped(false))
                extent.Axis(axis) = std::max(extent.Axis(axis), (rect.Origin() + rect.Size()).Axis(axis));
        }
    }
    return extent;
}

void LScrollView::UpdateVisibleRect()
{
    LControl::UpdateVisibleRect();
    UpdateAutoClientExtent();
    UpdateBarLayout();
}

void LScrollView::OnParentResized(LControl& child)
{
    if (!mInBarLayout && !mInScrollOffset && !IsChangingRect()) {
        if (child.IsFullyDocked())
            UpdateBarLayout();
        else
            UpdateAutoClientExtent();
    }
    LControl::OnParentResized(child);
}

void LScrollView::OnChildLayoutChanged(LControl& /*child*/, std::int32_t /*index*/)
{
    if (GetRootWindow())
        UpdateAutoClientExtent();
}

// ---- Geometry ----

LRect LScrollView::GetClientArea() const
{
    LRect area = LControl::GetClientArea();
    const LPoint bars = GetBarsSize();
    area.width = std::max(area.width - (IsBarShown(Axis::Y) ? bars.x : 0), 0.0);
    area.height = std::max(area.height - (IsBarShown(Axis::X) ? bars.y : 0), 0.0);
    return area;
}

LRect LScrollView::GetVisibleClientRect() const
{
    LIntRect children;
    for (const RCPtr<LControl>& child : GetChildren())
        children = children.Union(child->GetRect().ToIntRect());

    const LPoint client = GetClientRect().Size();
    return {std::max(GetScrollOffset().x, 0.0), std::max(GetScrollOffset().y, 0.0),
            std::max(std::min<double>(client.x, children.Right()), 1.0),
            std::max(std::min<double>(client.y, children.Bottom()), 1.0)};
}

LRect LScrollView::GetScrollLimits() const
{
    const auto limit = [](double extent, double view) {
        return extent > 0 ? std::max(extent - view, 0.0) : kUnlimitedExtent;
    };
    const LRect area = GetClientArea();
    return {0, 0, limit(mExtent.x, area.width), limit(mExtent.y, area.height)};
}

LPoint LScrollView::GetMaxSelfSize() const
{
    LPoint size = LControl::GetMaxSelfSize();
    for (const Axis axis : kAxes) {
        if (GetLayout().GetAxis(axis).maximum.reference != LimitReference::Self)
            size.Axis(axis) = GetChildrenExtent().Axis(axis);
    }
    return size;
}

// ---- Showing and hiding the bars ----

bool LScrollView::IsBarShown(Axis axis) const
{
    return GetBar(axis) && GetBar(axis)->IsVisible(false);
}

PointT<bool> LScrollView::GetShownBars() const
{
    return {IsBarShown(Axis::X), IsBarShown(Axis::Y)};
}

LPoint LScrollView::GetBarsSize() const
{
    if (mCorner)
        return mCorner->GetSize();
    return {mVertical.bar ? mVertical.bar->GetWidth() : 0, mHorizontal.bar ? mHorizontal.bar->GetHeight() : 0};
}

// Either bar takes room, and so may call for the other.
PointT<bool> LScrollView::GetNeededBars(const LPoint& room) const
{
    const bool isTooHigh = mExtent.y > room.y;
    const bool isTooWide = mExtent.x > room.x - (isTooHigh ? mVertical.thickness : 0);
    return {isTooWide, mExtent.y > room.y - (isTooWide ? mHorizontal.thickness : 0)};
}

Result LScrollView::UpdateBarLayout()
{
    if (mInBarLayout)
        return S_FALSE;

    const auto self = KeepAlive();
    const ScopedFlag inBarLayout(mInBarLayout);
    const PointT<bool> wasShown = GetShownBars();
    const LRect formerArea = GetClientArea();
    UpdateAutoClientExtent();

    // From the client area, since a derived class may keep part of its client rectangle for other things.
    const LPoint bars = GetBarsSize();
    const PointT<bool> needed =
        GetNeededBars(formerArea.Size() + LPoint{wasShown.y ? bars.x : 0, wasShown.x ? bars.y : 0});
    ShowBar(Axis::Y, needed.y);
    ShowBar(Axis::X, needed.x);
    UpdateBars();

    for (const Axis axis : {Axis::Y, Axis::X}) {
        if (IsBarShown(axis) != wasShown.Axis(axis))
            OnBarVisibilityChanged(axis);
    }
    if (GetClientArea() != formerArea)
        OnClientAreaChanged();
    UpdateAutoClientExtent();
    return S_OK;
}

// A bar is hidden by making it thin, so that whatever is laid out against it follows.
void LScrollView::ShowBar(Axis axis, bool show)
{
    const BarState& state = GetBarState(axis);
    if (!state.bar || IsBarShown(axis) == show)
        return;

    const LControl& model = mCorner ? *mCorner : *state.bar;
    state.bar->SetAxisLayout(Across(axis), model.GetLayout().GetAxis(Across(axis)).position,
                             {.absolute = show ? std::trunc(state.thickness) : 0});
}

// ---- Keeping bars and offset in step ----

void LScrollView::SetLineScrolling(std::int32_t lineHeight)
{
    mVertical.lineSize = std::max(lineHeight, 0);
    UpdateBars();
}

void LScrollView::UpdateBars()
{
    const auto self = KeepAlive();
    LPoint offset = GetScrollOffset();
    for (const Axis axis : kAxes) {
        if (GetBar(axis) && GetBar(axis)->GetParent()) {
            UpdateBar(axis);
            offset.Axis(axis) = GetOffsetOfBar(axis);
        }
    }
    if (offset != GetScrollOffset())
        SetScrollOffset(offset);
}

// The bar counts in lines, or else in pixels.
void LScrollView::UpdateBar(Axis axis)
{
    const RCPtr<LScrollbar> bar = GetBar(axis);
    const double lineSize = GetBarState(axis).lineSize;
    const auto count = [&](double pixels) { return lineSize > 0 ? std::trunc(pixels / lineSize) : pixels; };
    const double total = count(mExtent.Axis(axis));
    const double visible = count(GetClientArea().Size().Axis(axis));
    const double hidden = std::max(total - visible, 0.0);

    const double pageStep = hidden > 0 ? std::min(visible / hidden, 1.0) : 1;
    bar->SetPageStep(pageStep);
    bar->SetLineStep(lineSize > 0 ? 1 / std::max(hidden, 1.0) : pageStep / kLinesPerPage);
    bar->SetThumbRatio(hidden > 0 ? visible / total : 1);

    const ScopedFlag settingBars(mIsSettingBars);
    bar->SetRange(0, hidden, Taper::Linear);
    bar->SetValue(bar->ValueToNormalized(count(GetScrollOffset().Axis(axis))));
}

double LScrollView::GetOffsetOfBar(Axis axis) const
{
    const BarState& state = GetBarState(axis);
    const double position = state.bar->NormalizedToValue(state.bar->GetValue());
    return state.lineSize > 0 ? std::trunc(position + kLineTolerance) * state.lineSize : std::round(position);
}

void LScrollView::OnBarValueChange(const RCPtr<LNotificationDistributor>& sender,
                                   const RCPtr<LNotification>& /*notification*/)
{
    if (mIsSettingBars)
        return;

    LPoint offset = GetScrollOffset();
    for (const Axis axis : kAxes) {
        if (sender.Get() == GetBar(axis))
            offset.Axis(axis) = GetOffsetOfBar(axis);
    }
    SetScrollOffset(offset);
}

const LPoint& LScrollView::SetScrollOffset(const LPoint& offset)
{
    const auto self = KeepAlive();
    const ScopedFlag inScrollOffset(mInScrollOffset);
    return LControl::SetScrollOffset(offset);
}

void LScrollView::ScrollContent(const LPoint& oldOffset, const LPoint& newOffset)
{
    const LPoint hidden = mExtent - GetClientArea().Size();
    for (const Axis axis : kAxes) {
        if (const RCPtr<LScrollbar> bar = GetBar(axis)) {
            const ScopedFlag settingBars(mIsSettingBars);
            bar->SetValue(hidden.Axis(axis) > 0 ? GetScrollOffset().Axis(axis) / hidden.Axis(axis) : 0);
        }
    }
    LControl::ScrollContent(oldOffset, newOffset);
}

// ---- Wheel ----

InputResult LScrollView::HandleMouseWheel(const LMouseWheelParam& wheel)
{
    const Axis axis = (wheel.modifiers & ModifierState::kAlt) != 0 ? Axis::X : Axis::Y;
    return ScrollByWheel(axis, wheel.direction == WheelDirection::Down, wheel.modifiers);
}

InputResult LScrollView::HandleMouseHWheel(const LMouseWheelParam& wheel)
{
    return ScrollByWheel(Axis::X, wheel.direction == WheelDirection::Left, wheel.modifiers);
}

InputResult LScrollView::ScrollByWheel(Axis preferredAxis, bool increase, Modifiers modifiers)
{
    const Axis axis = IsBarShown(preferredAxis) ? preferredAxis : Across(preferredAxis);
    if (!IsBarShown(axis))
        return InputResult::NotHandled;

    LScrollbar& bar = *GetBar(axis);
    const double step = (modifiers & ModifierState::kShift) != 0 ? bar.GetPageStep() : bar.GetLineStep();
    bar.SetValue(bar.GetValue() + (increase ? step : -step));
    return InputResult::Handled;
}

} // namespace Kio
