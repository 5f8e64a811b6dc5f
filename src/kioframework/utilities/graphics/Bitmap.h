#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/utilities/graphics/Color.h"
#include "kioframework/utilities/storage/Geometry.h"
#include "kioframework/utilities/storage/String.h"
#include "platform/graphics/Image.h"

#include <optional>

namespace Kio {

class LBitmapData;
class LColorizer;

/// A view of a rectangle of an image. A sub-bitmap shares the pixels of its parent and keeps it alive; where its
/// rectangle leaves the image it is transparent. For the UI thread only.
class LBitmap final : public LRefCountedObject {
public:
    /// Shows all of `image`.
    explicit LBitmap(Platform::Image image);

    /// Loads a PNG file or, for a name that begins with "::", an embedded resource of type "GDIPLUS": "::Knob.png" is
    /// KNOB_PNG. Everyone who loads a name while another still holds it gets the same object. Null on failure.
    static RCPtr<LBitmap> LoadImageFile(const String& name);

    /// Decodes these images on threads of their own, for `LoadImageFile` to take when it first asks for them. Those
    /// that are loaded or under way already are left alone.
    static void DecodeAhead(std::span<const String> names);

    /// These throw a runtime error unless width and height are positive, and a domain error for any gradient.
    static RCPtr<LBitmap> CreateFilledBitmap(const LIntPoint& size, const LColor& color);
    static RCPtr<LBitmap> CreateColorizedBitmap(const LColorizer& colorizer, float factor, const LIntPoint& size);
    static RCPtr<LBitmap> CreateGradientFilledBitmap(const LIntPoint& size, const LColor& from, const LColor& to,
                                                     bool radial);

    /// What a visual part shows: a tinted copy of `image` or of `mask`, or with neither a filled bitmap of `size`.
    /// Throws a domain error when both are given.
    static RCPtr<LBitmap> GetColorizedBitmap(const LColorizer& colorizer, float factor, const LIntPoint& size,
                                             const LBitmap* image, const LBitmap* mask);

    /// Moves the colour of every pixel towards the colorizer's, by that colour's alpha times `factor`; alpha stays.
    /// Throws a runtime error for null and for a rectangle that leaves its image, a domain error for a gradient.
    static void ApplyColorizer(LBitmap* bitmap, const LColorizer* colorizer, float factor);

    /// A view of a part of this bitmap; of all of it unless width and height are both positive.
    RCPtr<LBitmap> CreateSubBitmap(int x, int y, int width, int height) const;

    int GetWidth() const { return mSourceRect.width; }
    int GetHeight() const { return mSourceRect.height; }
    LIntPoint GetSize() const { return mSourceRect.Size(); }

    /// Transparent black outside the image.
    LColor GetPixel(int x, int y) const;

    /// What the bitmap was loaded by; empty for any other.
    const String& GetName() const { return mName; }

    /// The whole image, and the part of it that this bitmap shows.
    const Platform::Image& GetImage() const { return *GetRoot().mImage; }
    const LIntRect& GetSourceRect() const { return mSourceRect; }

    /// The pixels of the whole image.
    ConstRCPtr<LBitmapData> GetBitmapData() const;

    /// Stands for the image's present pixels in caches: sub-bitmaps share it, and it is never used for other pixels.
    std::int32_t GetHandle() const { return GetRoot().mHandle; }

    /// A bitmap with its own copy of the viewed pixels.
    ConstRCPtr<LRefCountedObject> CreateCopy() const override;
    /// Leaves the registry of loaded bitmaps.
    Result Detach() override;

private:
    LBitmap(RCPtr<LBitmap> parent, const LIntRect& sourceRect);

    const LBitmap& GetRoot() const { return mParent ? *mParent : *this; }
    RCPtr<LBitmap> Clone() const;

    LIntRect mSourceRect;
    RCPtr<LBitmap> mParent;                ///< Of a sub-bitmap; always the one that has the image.
    std::optional<Platform::Image> mImage; ///< Of any other bitmap.
    std::int32_t mHandle = 0;
    String mName;
    String mRegistryKey;
};

} // namespace Kio
