#pragma once

#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/utilities/graphics/Color.h"
#include "kioframework/utilities/storage/Geometry.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

enum class ColorType { SolidFill, LinearGradient, RadialGradient };

/// A named paint of the skin, which fills a part or tints its image. Gradients can be described but not painted.
class LColorizer final : public LRefCountedObject {
public:
    LColorizer(String name, ColorType type, const LColor& color, const LColor& endColor = {},
               const LPointF& gradientStart = {}, const LPointF& gradientEnd = {})
        : mName(std::move(name)),
          mType(type),
          mColor(color),
          mEndColor(endColor),
          mGradientStart(gradientStart),
          mGradientEnd(gradientEnd)
    {
    }

    const String& GetName() const { return mName; }
    ColorType GetColorType() const { return mType; }
    const LColor& GetColor() const { return mColor; }
    const LColor& GetEndColor() const { return mEndColor; }
    const LPointF& GetGradientStart() const { return mGradientStart; }
    const LPointF& GetGradientEnd() const { return mGradientEnd; }

    /// A gradient between two equal colours counts as solid.
    bool IsGradient() const { return mType != ColorType::SolidFill && mColor != mEndColor; }

private:
    String mName;
    ColorType mType;
    LColor mColor;
    LColor mEndColor;
    LPointF mGradientStart;
    LPointF mGradientEnd;
};

} // namespace Kio
