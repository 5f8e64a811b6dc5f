#include "kioframework/controlbase/Look.h"

#include "kioframework/objectbase/Exception.h"
#include "kioframework/renderer/AutoClip.h"

namespace Kio {

namespace {

/// Paints a part, if there is one, at the renderer's origin; true when the part reports S_FALSE.
bool DrawPart(LRenderer& renderer, const ConstRCPtr<LVisualPart>& part, const LIntRect& rect)
{
    return part && part->Draw(renderer, rect.Size().ToFloat()) != S_OK;
}

std::uint32_t GetPartColorAt(const ConstRCPtr<LVisualPart>& part, const LIntRect& rect, const LIntPoint& point)
{
    if (!part)
        return kTransparentColor;
    const std::uint32_t color = part->GetColorAtPoint(point.ToFloat() - rect.Origin().ToFloat(), rect.Size().ToFloat());
    return IsTransparent(color) ? kTransparentColor : color;
}

} // namespace

RCPtr<LLook> LLook::Create(const ConstRCPtr<LLookDescriptor>& descriptor, bool wrap)
{
    return MakeRC<LLook>(descriptor, wrap);
}

void LLook::SetDescriptor(const ConstRCPtr<LLookDescriptor>& descriptor, bool wrap)
{
    // Building a part can throw, so all are built before anything changes.
    const std::optional<TextProperties>& text = descriptor->text;
    ConstRCPtr<LVisualPart> textPart = text ? text->foregroundPart->GetVisualPart() : nullptr;
    ConstRCPtr<LVisualPart> clientPart =
        descriptor->clientPart ? descriptor->clientPart->part->GetVisualPart() : nullptr;
    std::vector<PlacedPart> nonClientParts;
    for (const ConstRCPtr<LDockedPart>& docked : descriptor->nonClientParts)
        nonClientParts.push_back({docked->part->GetVisualPart(), {}});

    mDescriptor = descriptor;
    mTextForegroundPart = std::move(textPart);
    mClient.part = std::move(clientPart);
    mNonClientParts = std::move(nonClientParts);

    if (text) {
        if (!mFontText)
            mFontText = LFontText::Create({}, nullptr);
        mFontText->SetWrap(wrap);
        mFontText->SetAlignment(text->alignment);
    } else {
        mFontText.Reset();
    }
    PlaceParts();
}

void LLook::SetSize(std::int32_t width, std::int32_t height)
{
    if (mSize == LIntPoint{width, height})
        return;
    mSize = {width, height};
    PlaceParts();
}

void LLook::PlaceParts()
{
    mClient.rect = mDescriptor->GetClientRect(mSize);
    for (std::size_t index = 0; index < mNonClientParts.size(); ++index)
        mNonClientParts[index].rect = mDescriptor->nonClientParts[index]->GetDockedRect(mSize);

    const LPointF size = mSize.ToFloat();
    const LRectF textRect = mDescriptor->GetTextRect(size.x, size.y);
    mTextOrigin = LPointF{std::trunc(textRect.x), std::trunc(textRect.y)}.Round();
    if (mFontText)
        mFontText->SetBoxSize(textRect.Size().Round());
}

Result LLook::SetText(const String& text)
{
    if (!mFontText)
        return S_FALSE;
    mFontText->SetText(text);
    return S_OK;
}

Result LLook::SetFont(const ConstRCPtr<LFont>& font)
{
    if (!mFontText)
        return S_FALSE;
    mFontText->SetFont(font);
    return S_OK;
}

LIntRect LLook::GetTextBox() const
{
    return mFontText ? LIntRect::FromOriginAndSize(mTextOrigin, mFontText->GetBoxSize()) : LIntRect();
}

void LLook::SetOverlayClientPart(ConstRCPtr<LVisualPart> part, bool hidesClientPart)
{
    mOverlayClientPart = std::move(part);
    mOverlayHidesClientPart = mOverlayClientPart && hidesClientPart;
}

template <class Paint>
void LLook::PaintArea(LRenderer& renderer, const RectRegion& dirty, const LIntRect& area, const Paint& paint) const
{
    const LRect visible = area.ToDouble().Intersection(renderer.GetState().clip);
    if (visible.IsEmpty())
        return;

    const auto paintPiece = [&](const LRect& piece) {
        if (piece.IsEmpty())
            return;
        const CAutoClip clip(renderer, area.ToDouble(), piece);
        paint();
    };
    const LPoint origin = renderer.GetState().origin;
    for (const LIntRect& dirtyRect : dirty) {
        const LRect piece = dirtyRect.ToDouble().Translated(-origin).Intersection(visible);
        if (mRegion.IsEmpty())
            paintPiece(piece);
        for (const LIntRect& regionRect : mRegion)
            paintPiece(piece.Intersection(regionRect.ToDouble()));
    }
}

Result LLook::Draw(LRenderer& renderer, const RectRegion& dirty) const
{
    bool reported = false;
    for (const PlacedPart& placed : mNonClientParts)
        PaintArea(renderer, dirty, placed.rect, [&] { reported |= DrawPart(renderer, placed.part, placed.rect); });
    return reported ? S_FALSE : S_OK;
}

Result LLook::DrawClientPart(LRenderer& renderer, const RectRegion& dirty) const
{
    bool reported = false;
    PaintArea(renderer, dirty, mClient.rect, [&] {
        if (!mOverlayHidesClientPart)
            reported |= DrawPart(renderer, mClient.part, mClient.rect);
        reported |= DrawPart(renderer, mOverlayClientPart, mClient.rect);
    });
    return reported ? S_FALSE : S_OK;
}

Result LLook::DrawLabelText(LRenderer& renderer, const RectRegion& dirty, const LPoint& scrollOffset) const
{
    if (!mFontText)
        return S_FALSE;

    // The text box may reach beyond the look, but the text must not.
    const LRect bounds = LRect::FromOriginAndSize({}, mSize.ToDouble());
    const CAutoClip clip(renderer, bounds, bounds);
    PaintArea(renderer, dirty, GetTextBox(), [&] {
        const std::optional<LColor> color = GetTextColor();
        const ConstRCPtr<LFont>& font = mFontText->GetFont();
        if (!color || !font)
            return;
        for (std::uint32_t line = 0; line < mFontText->GetLines(); ++line) {
            const LPoint position = mFontText->GetLine(line).Origin().ToDouble() - scrollOffset;
            renderer.DrawString(mFontText->GetLineText(line), *font, position.Round(), *color);
        }
    });
    return S_OK;
}

std::optional<LColor> LLook::GetTextColor() const
{
    if (!mTextForegroundPart)
        return std::nullopt;

    const ConstRCPtr<LColorizer>& colorizer = mTextForegroundPart->GetColorizer();
    if (colorizer && colorizer->GetColorType() != ColorType::SolidFill)
        ThrowDomainError("Gradient fill for text foreground part not yet implemented.");
    if (mTextForegroundPart->GetBitmap())
        ThrowDomainError("Bitmap fill for text foreground part not yet implemented.");
    if (!colorizer)
        return std::nullopt;
    return mTextForegroundPart->GetFillColor();
}

std::uint32_t LLook::GetColorAt(const LIntPoint& point) const
{
    for (const auto& [part, rect] : mNonClientParts) {
        if (const std::uint32_t color = GetPartColorAt(part, rect, point); !IsTransparent(color))
            return color;
    }
    const std::uint32_t overlayColor = GetPartColorAt(mOverlayClientPart, mClient.rect, point);
    return IsTransparent(overlayColor) ? GetPartColorAt(mClient.part, mClient.rect, point) : overlayColor;
}

} // namespace Kio
