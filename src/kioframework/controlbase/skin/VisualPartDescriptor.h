#pragma once

#include "kioframework/controlbase/VisualPart.h"

namespace Kio {

/// A place in an image file or resource. The part's size gives the extent.
struct ImageLocation {
    String source; ///< Empty for no image.
    LIntPoint origin;
};

/// A "Part" of a skin: a piece of an image, a colour, or both.
struct LVisualPartDescriptor : LRefCountedObject {
    /// The drawable part. Its images are loaded on first use, and it is kept for all later users. When an image does
    /// not load, the part draws nothing and the debug output says so.
    const ConstRCPtr<LVisualPart>& GetVisualPart() const;

    void SetVisualPart(ConstRCPtr<LVisualPart> part) const { mVisualPart = std::move(part); }

    String name;
    LIntPoint size;
    ResizeType resizeType = ResizeType::Stretch;
    ImageLocation image;
    ConstRCPtr<LColorizer> colorizer; ///< May be null when there is an image.
    float colorizerAlphaMod = 1;
    ImageLocation mask;

private:
    ConstRCPtr<LVisualPart> BuildVisualPart() const;

    mutable ConstRCPtr<LVisualPart> mVisualPart;
};

} // namespace Kio
