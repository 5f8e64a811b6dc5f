#include "kioframework/controls/Scrollbar.h"

#include "kioframework/controls/Button.h"
#include "kioframework/utilities/graphics/RectRegion.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

constexpr const wchar_t* kChannelName = L"channel";
constexpr const wchar_t* kThumbName = L"thumb";
constexpr const wchar_t* kDecreaseName = L"dec";
constexpr const wchar_t* kIncreaseName = L"inc";

constexpr double kDefaultMaximum = 100;
constexpr std::int32_t kPressedChannelLook = 1;

// In seconds.
constexpr double kFirstRepeatDelay = 0.4;
constexpr double kChannelRepeatInterval = 0.2;

} // namespace

// ---- Creation ----

LScrollbar::LScrollbar(LControl* parent, const String& name) : LControl(parent, name)
{
    LControl::SetRange(0, kDefaultMaximum, Taper::Linear);
}

Result LScrollbar::Initialize()
{
    if (Failed(LControl::Initialize()))
        return E_FAIL;

    HookChannel();
    HookStepButtons();
    SetKeyMask(ScrollKey::kAll);
    return S_OK;
}

void LScrollbar::HookChannel()
{
    mChannel = FindChild(kChannelName);
    mThumb = mChannel ? mChannel->FindChild(kThumbName) : nullptr;
    if (!mThumb)
        return;

    mHandlers.AddHandler(&LScrollbar::OnChannelDragChange, mChannel, NID_LEFT_DRAG_CONDITION_CHANGE);
    mHandlers.AddHandler(&LScrollbar::OnChannelHoverChange, mChannel, NID_HOVER_CONDITION_CHANGE);
    mHandlers.AddHandler(&LScrollbar::UpdateChannelPress, mChannel, NID_MOUSE_MOVE);
    mHandlers.AddHandler(&LScrollbar::OnThumbMouseMove, mThumb, NID_MOUSE_MOVE);
    mHandlers.AddHandler(&LScrollbar::OnThumbDragChange, mThumb, NID_LEFT_DRAG_CONDITION_CHANGE);
    if (auto* button = dynamic_cast<LButton*>(mThumb.Get()))
        button->SetKeepsPressedOutside(true);
}

void LScrollbar::HookStepButtons()
{
    auto* decrease = FindChild<LButton>(kDecreaseName);
    auto* increase = FindChild<LButton>(kIncreaseName);
    for (LButton* button : {decrease, increase}) {
        if (button) {
            mHandlers.AddHandler(&LScrollbar::OnButtonAutoRepeat, button, NID_BUTTON_AUTOREPEAT);
            button->SetAutoRepeat(true);
        }
    }
    if (decrease && increase) {
        const LPoint distance = increase->GetPosition() - decrease->GetPosition();
        mAxis = distance.x > distance.y ? Axis::X : Axis::Y;
    }
}

Result LScrollbar::OnCreateComplete()
{
    SetNotFocusable(true);
    for (LControl* part : {FindChild(kDecreaseName), FindChild(kIncreaseName), mChannel.Get(), mThumb.Get()}) {
        if (part)
            part->SetNotFocusable(true);
    }
    if (mThumb)
        mMinThumbLength = mAxis == Axis::Y ? mThumb->GetWidth() : mThumb->GetHeight();
    UpdateThumb();
    return S_OK;
}

// ---- Value ----

double LScrollbar::SetValue(double normalized)
{
    if (!mThumbDrag)
        return ApplyValue(normalized);
    mThumbDrag->pendingValue = normalized;
    return GetValue();
}

double LScrollbar::ApplyValue(double normalized)
{
    const auto self = KeepAlive();
    LControl::SetValue(normalized);
    PlaceThumb();
    return GetValue();
}

Result LScrollbar::SetRange(double minimum, double maximum, Taper taper)
{
    const double value = NormalizedToValue(GetValue());
    const Result result = LControl::SetRange(minimum, maximum, taper);
    SetValue(ValueToNormalized(value));
    return result;
}

// ---- Thumb ----

double LScrollbar::GetTrackLength() const
{
    return mChannel->GetClientRect().Size().Axis(mAxis);
}

double LScrollbar::GetThumbPosition() const
{
    return mThumb->GetPosition().Axis(mAxis);
}

double LScrollbar::GetThumbTravel() const
{
    return std::max(GetTrackLength() - mThumbLength, 0.0);
}

void LScrollbar::SetThumbRatio(double ratio)
{
    mThumbRatio = ratio;
    UpdateThumb();
}

void LScrollbar::UpdateVisibleRect()
{
    LControl::UpdateVisibleRect();
    UpdateThumb();
}

void LScrollbar::UpdateThumb()
{
    if (!mThumb)
        return;
    mThumbLength = RoundToInt(std::max(GetTrackLength() * mThumbRatio, mMinThumbLength));
    MoveThumbTo(GetThumbPosition());
    PlaceThumb();
}

void LScrollbar::PlaceThumb()
{
    if (mThumb && !mThumbDrag)
        MoveThumbTo(std::round(GetThumbTravel() * GetValue()));
}

void LScrollbar::MoveThumbTo(double position)
{
    PositionSpec start;
    start.absolute = position;
    mThumb->SetAxisLayout(mAxis, start, {.absolute = mThumbLength});
}

void LScrollbar::ValueFromThumb()
{
    if (const double travel = GetThumbTravel(); travel > 0)
        LControl::SetValue(GetThumbPosition() / travel);
}

void LScrollbar::OnThumbDragChange(const RCPtr<LNotification>& notification)
{
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    if (change->Gained(Condition::kLeftDragging)) {
        mThumbDrag = {std::round(change->point.Axis(mAxis) - GetThumbPosition()), std::nullopt};
    } else if (change->Lost(Condition::kLeftDragging) && mThumbDrag) {
        const std::optional<double> pending = std::exchange(mThumbDrag, std::nullopt)->pendingValue;
        ApplyValue(pending && *pending >= 0 && *pending <= 1 ? *pending : GetValue());
    }
}

void LScrollbar::OnThumbMouseMove(const RCPtr<LNotification>& notification)
{
    if (!mThumbDrag)
        return;

    const double pointer = notification->GetParameterAs<LPointWithModifiersParam>()->point.Axis(mAxis);
    const double position = std::clamp(GetThumbPosition() + pointer - mThumbDrag->grabOffset, 0.0, GetThumbTravel());
    if (position != GetThumbPosition()) {
        MoveThumbTo(position);
        ValueFromThumb();
    }
}

// ---- Channel ----

LScrollbar::ChannelPart LScrollbar::HitTestChannel() const
{
    const std::optional<LIntPoint> pointer = mChannel->GetPointerPosition();
    if (!pointer)
        return ChannelPart::None;

    const double position = (pointer->ToDouble() - mChannel->GetClientRect().Origin()).Axis(mAxis);
    if (position < 0 || position > GetTrackLength())
        return ChannelPart::None;
    if (position <= GetThumbPosition())
        return ChannelPart::BeforeThumb;
    return position >= GetThumbPosition() + mThumbLength ? ChannelPart::AfterThumb : ChannelPart::None;
}

bool LScrollbar::IsPointerInPressRegion() const
{
    return mChannelPress && mChannel->IsPointerInside() && HitTestChannel() == mChannelPress->part;
}

void LScrollbar::OnChannelDragChange(const RCPtr<LNotification>& notification)
{
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    if (!mChannelPress && change->Gained(Condition::kLeftArmed)) {
        if (const ChannelPart part = HitTestChannel(); part != ChannelPart::None) {
            mChannelPress = {part, RepeatTimer(kFirstRepeatDelay, kChannelRepeatInterval)};
            RequestIdle();
            StepPage();
        }
    } else if (mChannelPress && change->Lost(Condition::kCapture)) {
        mChannelPress.reset();
        RestoreChannelLook();
        ReleaseIdle();
    }
}

void LScrollbar::OnChannelHoverChange(const RCPtr<LNotification>& notification)
{
    if (mChannelPress && notification->GetParameterAs<LConditionsParam>()->Gained(Condition::kHover))
        mChannelPress->timer.Resume();
    UpdateChannelPress();
}

void LScrollbar::OnIdle()
{
    if (IsPointerInPressRegion() && mChannelPress->timer.Poll())
        StepPage();
}

void LScrollbar::StepPage()
{
    const auto self = KeepAlive();
    SetValue(GetValue() + (mChannelPress->part == ChannelPart::BeforeThumb ? -mPageStep : mPageStep));
    UpdateChannelPress();
}

LIntRect LScrollbar::GetPressedStretch() const
{
    const double thumbStart = GetThumbPosition() + mChannel->GetClientRect().Origin().Axis(mAxis);
    LPoint start;
    LPoint end = mChannel->GetSize();
    if (mChannelPress->part == ChannelPart::BeforeThumb)
        end.Axis(mAxis) = thumbStart;
    else
        start.Axis(mAxis) = thumbStart + mThumbLength;
    return LRect::FromOriginAndSize(start, end - start).ToIntRect();
}

void LScrollbar::UpdateChannelPress()
{
    if (!mChannelPress)
        return;

    // A look with an empty region would cover the whole channel.
    const RectRegion stretch(GetPressedStretch());
    if (!IsPointerInPressRegion() || stretch.IsEmpty()) {
        RestoreChannelLook();
        return;
    }
    mChannel->SetLookWeight(kPressedChannelLook, 1, false);
    mChannel->SetLookRegion(kPressedChannelLook, stretch);
    mChannel->UpdateLookRegion(LookIndex::kNormal, kPressedChannelLook);
}

void LScrollbar::RestoreChannelLook()
{
    mChannel->ClearLookRegions();
    mChannel->SetLookWeight(LookIndex::kNormal, 1, true);
}

// ---- Step buttons and keys ----

void LScrollbar::OnButtonAutoRepeat(const RCPtr<LNotificationDistributor>& sender,
                                    const RCPtr<LNotification>& /*notification*/)
{
    const bool decreases = dynamic_cast<LControl&>(*sender).GetName() == kDecreaseName;
    SetValue(GetValue() + (decreases ? -mLineStep : mLineStep));
}

Result LScrollbar::SetKeyMask(std::int32_t mask)
{
    mKeyMask = mask & ScrollKey::kAll;
    if (mKeyMask != 0 && GetParent() && !mHandlers.HasHandler(GetParent(), NID_SIBLING_KEY)) {
        mHandlers.AddHandler(&LScrollbar::OnNavigationKey, GetParent(), NID_SIBLING_KEY);
        mHandlers.RegisterHandler(&LScrollbar::OnNavigationKey, NID_SIBLING_KEY);
    }
    return mKeyMask == mask ? S_OK : E_INVALIDARG;
}

bool LScrollbar::OnNavigationKey(const RCPtr<LNotification>& notification)
{
    auto* offer = notification->GetParameterAs<LSiblingKeyParam>();
    if (!offer || !IsVisible(true))
        return false;

    const struct {
        VirtualKey key;
        std::int32_t maskBit;
        Axis axis;
        double newValue;
    } moves[] = {
        {VirtualKey::Up, ScrollKey::kUp, Axis::Y, GetValue() - mLineStep},
        {VirtualKey::Down, ScrollKey::kDown, Axis::Y, GetValue() + mLineStep},
        {VirtualKey::Left, ScrollKey::kLeft, Axis::X, GetValue() - mLineStep},
        {VirtualKey::Right, ScrollKey::kRight, Axis::X, GetValue() + mLineStep},
        {VirtualKey::PageUp, ScrollKey::kPageUp, Axis::Y, GetValue() - mPageStep},
        {VirtualKey::PageDown, ScrollKey::kPageDown, Axis::Y, GetValue() + mPageStep},
        {VirtualKey::Home, ScrollKey::kHome, mAxis, 0},
        {VirtualKey::End, ScrollKey::kEnd, mAxis, 1},
    };
    for (const auto& move : moves) {
        if (offer->key == KeyCode::Press(move.key) && (mKeyMask & move.maskBit) != 0 && move.axis == mAxis) {
            SetValue(move.newValue);
            offer->answer = InputResult::Handled;
            return true;
        }
    }
    return false;
}

} // namespace Kio
