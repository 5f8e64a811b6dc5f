#pragma once

#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/renderer/Font.h"
#include "kioframework/utilities/storage/Geometry.h"

namespace Kio {

/// The part of a renderer that layout needs. Works outside a frame and without a window.
class LMeasurementRenderer : public virtual LRefCountedObject {
public:
    ~LMeasurementRenderer() override;

    /// The renderer that fonts and text layout ask: the one last set, else a windowless one of the GDI kind.
    static LMeasurementRenderer& GetCurrent();
    /// The application sets the renderer of its first window. It is not kept alive, and counts until it is destroyed.
    static void SetCurrent(LMeasurementRenderer* renderer);

    virtual Result GetFontMetrics(const LFont& font, FontMetrics& metrics) = 0;

    /// The box of one line, seen from the start of its baseline: x is 0, y the (negative) ascent, the height that of a
    /// line. The width includes trailing blanks and the renderer's padding. All zero for an empty text.
    virtual LRectF MeasureString(const String& text, const LFont& font) = 0;
};

} // namespace Kio
