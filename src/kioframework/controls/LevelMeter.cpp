#include "kioframework/controls/LevelMeter.h"

#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controls/ActiveOverlay.h"

namespace Kio {

namespace {

constexpr const wchar_t* kPeakLowName = L"peakLo";
constexpr const wchar_t* kPeakHighName = L"peakHi";
constexpr const wchar_t* kClipLightName = L"clipButton";

constexpr double kLitThreshold = 0.5;

} // namespace

// ---- Creation ----

Result LLevelMeter::Initialize()
{
    const Result result = LControl::Initialize();
    mPeakMarker = FindChild<LPanel>(kPeakLowName);
    mOverlay = FindActiveOverlay(*this);
    mClipLight = FindChild(kClipLightName);
    for (const RCPtr<LPanel>& part : {mPeakMarker, mOverlay}) {
        if (part)
            part->SetUsesParentToolTip(true);
    }
    return result;
}

Result LLevelMeter::OnCreateComplete()
{
    mAxis = GetHeight() > GetWidth() ? Axis::Y : Axis::X;

    // Without a way to go, the marker never shows.
    LControl* peakHigh = FindChild(kPeakHighName);
    mPeakTravel = mPeakMarker && peakHigh ? (peakHigh->GetPosition() - mPeakMarker->GetPosition()).Axis(mAxis) : 0;
    if (peakHigh)
        peakHigh->SetVisible(false);

    for (const RCPtr<LControl>& part : GetChildren().Snapshot())
        part->SetNotFocusable(true);
    SetNotFocusable(true);
    OnValueChanged();
    return S_OK;
}

// ---- Levels ----

void LLevelMeter::OnValueChanged()
{
    if (!mIsSettingLevel)
        SetLevelsAndClip(GetValue(), 0, mClipCount);
}

Result LLevelMeter::SetLevelsAndClip(double level, double peak, std::int32_t clipCount)
{
    const auto self = KeepAlive();
    const bool hasClipped = std::exchange(mClipCount, clipCount) != clipCount;
    if (mClipLight && (hasClipped || !mLatchesClip))
        mClipLight->SetValue(hasClipped ? 1 : 0);
    {
        const ScopedFlag settingLevel(mIsSettingLevel);
        SetValue(level);
    }
    if (mOverlay)
        SetOverlayLength(*mOverlay, mAxis, mAxis == Axis::X ? GetValue() * GetWidth() : (1 - GetValue()) * GetHeight());
    if (mPeakMarker)
        ShowPeak(peak);
    return S_OK;
}

void LLevelMeter::ShowPeak(double peak)
{
    AxisLayout layout = mPeakMarker->GetLayout().GetAxis(mAxis);
    layout.position.absolute = RoundToInt(mPeakTravel * peak);
    const bool shows = layout.position.absolute != 0;
    mPeakMarker->SetVisible(shows);
    if (shows)
        mPeakMarker->SetAxisLayout(mAxis, layout.position, layout.size);
}

// ---- The clip light ----

Result LLevelMeter::SetClipLatch(bool latch)
{
    if (!mClipLight)
        return E_FAIL;

    const auto self = KeepAlive();
    mClipLight->SetValue(0);
    if (std::exchange(mLatchesClip, latch) == latch)
        return S_OK;
    if (latch)
        mHandlers.AddHandler(&LLevelMeter::OnClipLightClick, mClipLight, NID_LEFT_CLICK);
    else
        Unsubscribe(mClipLight, NID_LEFT_CLICK);
    return S_OK;
}

bool LLevelMeter::IsClipLit() const
{
    return mClipLight && mClipLight->GetValue() >= kLitThreshold;
}

void LLevelMeter::OnClipLightClick()
{
    if (!IsClipLit())
        return;
    const auto self = KeepAlive();
    mClipLight->SetValue(0);
    Distribute(NID_CLIPLIGHT_UNLATCHED);
}

} // namespace Kio
