// LTextBox: its looks, its scrolling and its blinking caret.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controls/TextBox.h"
#include "kioframework/controls/TextGeometry.h"
#include "kioframework/renderer/Renderer.h"

#include <algorithm>

namespace Kio {

namespace {

// In seconds.
constexpr double kCaretShownTime = 0.5;
constexpr double kCaretHiddenTime = 0.3;

/// The pixels that scrolling keeps between the caret and the end of the box.
constexpr double kCaretMargin = 2;

LColor GetContrastingColor(const LColor& background)
{
    constexpr float kLightThreshold = 128.9F / 255;
    const bool isLight = (background.red + background.green + background.blue) / 3 >= kLightThreshold;
    return isLight ? LColor(0, 0, 0, 1) : LColor(1, 1, 1, 1);
}

} // namespace

// ---- Conditions ----

void LTextBox::OnConditionsChanged(const LConditionsParam& change)
{
    if (change.Changed(Condition::kHasFocus))
        OnFocusChanged(change.Has(Condition::kHasFocus));
    if (change.Gained(Condition::kHover))
        SetCursor(LFrameworkApp::GetCursorHandle(CursorName::kIBeam));
    if (change.Lost(Condition::kLeftDragging)) {
        for (const Axis axis : kAxes)
            EndAutoScroll(axis);
    }
    if (change.Changed(Condition::kHasFocus | Condition::kHover | Condition::kEnabled | Condition::kLeftDragging))
        UpdateLooks();
}

void LTextBox::OnFocusChanged(bool hasFocus)
{
    if (LRootWindow* window = GetRootWindow())
        window->SetTextInputMode(hasFocus, *this, GetInputMode());
    ShowCaret(hasFocus);

    if (hasFocus) {
        RequestIdle();
        // A press that brings the focus must find the text where the user saw it.
        if (!IsPointerInside())
            ScrollCaretIntoView();
    } else {
        ReleaseIdle();
        SetScrollOffset({});
    }
}

// ---- Fitting the text ----

void LTextBox::OnFontChanged()
{
    FitToText();
}

void LTextBox::UpdateVisibleRect()
{
    LScrollView::UpdateVisibleRect();
    FitToText();
}

void LTextBox::FitToText()
{
    if (HasLookAt(TextBoxLook::kPlaceholder))
        GetLook(TextBoxLook::kPlaceholder)->SetText(mPlaceholder);
    UpdateLooks();
    SetClientExtent(TextGeometry(GetLook()).GetExtent().ToDouble());
}

// While the user drags, it is the scrolling that moves the caret.
void LTextBox::ScrollCaretIntoView()
{
    if (!HasFocus() || HasCondition(Condition::kLeftDragging))
        return;

    const TextGeometry geometry(GetLook());
    const LIntRect caret = geometry.GetCaretRect(mCaret.position);
    double offset = GetScrollOffset().x;
    offset = std::max(offset, caret.Right() + kCaretMargin - geometry.GetArea().Right());
    offset = std::min(offset, caret.x - kCaretMargin - geometry.GetArea().x);
    offset = std::clamp(offset, geometry.GetLowestScrollOffset(), geometry.GetHighestScrollOffset());
    if (offset != GetScrollOffset().x)
        SetScrollOffset({offset, GetScrollOffset().y});
}

// ---- Looks ----

void LTextBox::UpdateLooks()
{
    ClearLookRegions();
    if (!IsEnabled(true)) {
        SetLookIndex(LookIndex::kDisabled);
        return;
    }
    if (!HasFocus() && GetText().IsEmpty() && !mPlaceholder.IsEmpty()) {
        const TextGeometry placeholder(GetLook(TextBoxLook::kPlaceholder));
        const RectRegion region(placeholder.GetFirstLineRect().Intersection(placeholder.GetArea()));
        ShowLookWithin(TextBoxLook::kAroundPlaceholder, TextBoxLook::kPlaceholder, region);
        return;
    }

    const bool isHot = HasCondition(Condition::kPointerInside | Condition::kLeftDragging);
    const std::int32_t state = isHot ? LookIndex::kHover : LookIndex::kNormal;
    const std::int32_t baseLook = state + (HasFocus() ? LookIndex::kFocusedOffset : 0);
    RectRegion selection;
    if (HasFocus() && HasSelection()) {
        const TextGeometry geometry(GetLook(baseLook));
        const LIntPoint scroll = GetScrollOffset().Round();
        selection = geometry.GetRegion(mSelection.start, mSelection.start + mSelection.length);
        selection.Offset(-scroll.x, -scroll.y);
        selection.Intersect(RectRegion(geometry.GetArea()));
    }
    ShowLookWithin(baseLook, TextBoxLook::kSelection + state, selection);
}

void LTextBox::ShowLookWithin(std::int32_t baseLook, std::int32_t look, const RectRegion& region)
{
    SetLookIndex(baseLook);
    if (region.IsEmpty() || !HasLookAt(look))
        return;

    // The base look leaves the region out, or its text would show through around the other's.
    SetLookRegion(look, region);
    SetLookWeight(look, 1, false);
    UpdateLookRegion(baseLook, look);
}

// ---- Caret ----

void LTextBox::ShowCaret(bool visible)
{
    mCaret.isVisible = visible;
    mCaret.nextBlinkTime = LFrameworkApp::Get().GetTime() + (visible ? kCaretShownTime : kCaretHiddenTime);
    InvalidateWhole();
}

void LTextBox::OnIdle()
{
    if (HasFocus() && LFrameworkApp::Get().GetTime() >= mCaret.nextBlinkTime)
        ShowCaret(!mCaret.isVisible);
}

void LTextBox::DrawOverlay(LRenderer& renderer)
{
    if (!HasFocus() || !mCaret.isVisible)
        return;

    const TextGeometry geometry(GetLook());
    const LIntRect caret =
        geometry.GetCaretRect(mCaret.position).Translated(-GetScrollOffset().Round()).Intersection(geometry.GetArea());
    const LColor background(GetLookColorAt({caret.x, caret.y + caret.height / 2}, LookIndex::kCurrent));
    if (!caret.IsEmpty())
        renderer.FillRect(caret, GetContrastingColor(background), true);
}

} // namespace Kio
