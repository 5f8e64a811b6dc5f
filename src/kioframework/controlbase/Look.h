#pragma once

#include "kioframework/controlbase/FontText.h"
#include "kioframework/controlbase/skin/LookDescriptor.h"
#include "kioframework/utilities/graphics/RectRegion.h"

#include <optional>
#include <vector>

namespace Kio {

/// A skin's look fitted to one control: its parts placed for the control's size, and the control's text laid out.
///
/// Rectangles, points and the region are in the control's coordinates. The drawing operations expect the renderer's
/// origin at the control's corner, and the dirty region in pixels of the window.
class LLook : public LRefCountedObject {
public:
    /// `descriptor` must not be null; `wrap` turns word wrapping on. The size starts at 0 by 0.
    LLook(const ConstRCPtr<LLookDescriptor>& descriptor, bool wrap) { SetDescriptor(descriptor, wrap); }

    static RCPtr<LLook> Create(const ConstRCPtr<LLookDescriptor>& descriptor, bool wrap);

    void SetDescriptor(const ConstRCPtr<LLookDescriptor>& descriptor, bool wrap);
    const LLookDescriptor& GetDescriptor() const { return *mDescriptor; }

    void SetSize(std::int32_t width, std::int32_t height);
    const LIntPoint& GetSize() const { return mSize; }

    /// Where the client part and the control's children lie; all of the control for a look without a client part.
    const LIntRect& GetClientRect() const { return mClient.rect; }

    // Text

    /// Both answer S_FALSE for a look without text properties.
    Result SetText(const String& text);
    Result SetFont(const ConstRCPtr<LFont>& font);

    /// Null for a look without text properties.
    LFontText* GetFontText() const { return mFontText.Get(); }

    /// The box that the font text's lines are placed in; all zero without text properties.
    LIntRect GetTextBox() const;

    /// The part that gives the text its colour. May be null, and no text is drawn then.
    const ConstRCPtr<LVisualPart>& GetTextForegroundPart() const { return mTextForegroundPart; }
    void SetTextForegroundPart(ConstRCPtr<LVisualPart> part) { mTextForegroundPart = std::move(part); }

    // Parts

    /// May be null.
    const ConstRCPtr<LVisualPart>& GetClientPart() const { return mClient.part; }
    void SetClientPart(ConstRCPtr<LVisualPart> part) { mClient.part = std::move(part); }

    /// Lays a part over the client part, or in its place; null takes it off again.
    void SetOverlayClientPart(ConstRCPtr<LVisualPart> part, bool hidesClientPart);

    /// Unless it is empty, the look draws only inside this region.
    const RectRegion& GetRegion() const { return mRegion; }
    void SetRegion(RectRegion region) { mRegion = std::move(region); }

    // Drawing

    /// Draws the non-client parts. This and `DrawClientPart` answer S_FALSE when a part did, else S_OK.
    virtual Result Draw(LRenderer& renderer, const RectRegion& dirty) const;
    virtual Result DrawClientPart(LRenderer& renderer, const RectRegion& dirty) const;

    /// S_FALSE for a look without text properties. Throws a domain error unless the text's part is a plain colour.
    virtual Result DrawLabelText(LRenderer& renderer, const RectRegion& dirty, const LPoint& scrollOffset) const;

    /// The colour, as 0xAARRGGBB, of the first part that is not transparent at the point: the non-client parts in
    /// order, then the overlay, then the client part.
    std::uint32_t GetColorAt(const LIntPoint& point) const;

private:
    struct PlacedPart {
        ConstRCPtr<LVisualPart> part;
        LIntRect rect;
    };

    void PlaceParts();

    /// Calls `paint` for each piece of `area` that needs painting, with the origin at the area's corner and the
    /// renderer clipped to the piece.
    template <class Paint>
    void PaintArea(LRenderer& renderer, const RectRegion& dirty, const LIntRect& area, const Paint& paint) const;

    std::optional<LColor> GetTextColor() const;

    ConstRCPtr<LLookDescriptor> mDescriptor;
    LIntPoint mSize;
    PlacedPart mClient;
    std::vector<PlacedPart> mNonClientParts;
    ConstRCPtr<LVisualPart> mOverlayClientPart;
    bool mOverlayHidesClientPart = false;
    RCPtr<LFontText> mFontText;
    ConstRCPtr<LVisualPart> mTextForegroundPart;
    LIntPoint mTextOrigin;
    RectRegion mRegion;
};

} // namespace Kio
