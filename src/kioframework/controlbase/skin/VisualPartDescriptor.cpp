/*
 * Builds the drawable part from its descriptor on first request, cutting image and mask to the
 * part's size.
 */
#include "kioframework/controlbase/skin/VisualPartDescriptor.h"

#include "kioframework/debug/DebugOutput.h"

namespace Kio {

namespace {

/// Null for no image. False, and a line in the debug output, when there is one that does not load.
bool CutImage(const ImageLocation& location, const LIntPoint& size, ConstRCPtr<LBitmap>& piece)
{
    if (location.source.IsEmpty())
        return true;

    const RCPtr<LBitmap> image = LBitmap::LoadImageFile(location.source);
    if (!image) {
        DebugOutput::Get().Write("The skin's image \"" + location.source.ToUtf8() + "\" could not be loaded.\n");
        return false;
    }
    piece = image->CreateSubBitmap(location.origin.x, location.origin.y, size.x, size.y);
    return true;
}

} // namespace

const ConstRCPtr<LVisualPart>& LVisualPartDescriptor::GetVisualPart() const
{
    if (!mVisualPart)
        SetVisualPart(BuildVisualPart());
    return mVisualPart;
}

ConstRCPtr<LVisualPart> LVisualPartDescriptor::BuildVisualPart() const
{
    ConstRCPtr<LBitmap> bitmap;
    ConstRCPtr<LBitmap> maskBitmap;
    // An absent image counts as success and leaves its bitmap null, so a part of colour alone also
    // takes this path. A failed image skips the mask.
    if (CutImage(image, size, bitmap) && CutImage(mask, size, maskBitmap))
        return MakeRC<LVisualPart>(name, bitmap, resizeType, colorizer, size, colorizerAlphaMod, maskBitmap.Get());

    // The substitute keeps name and size, and the caller stores it like any other part, so a
    // failed load is not tried again.
    const auto invisible = MakeRC<LColorizer>(name, ColorType::SolidFill, LColor());
    return MakeRC<LVisualPart>(name, nullptr, resizeType, invisible, size);
}

} // namespace Kio
