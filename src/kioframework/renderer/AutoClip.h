#pragma once

#include "kioframework/renderer/Renderer.h"

namespace Kio {

/// Which state a CAutoClip pushes, with the arguments of the renderer's operation.
struct ClipDescriptor {
    enum class Flavor { State, Area, Origin };

    static ClipDescriptor ForArea(const LRect& area, const LRect& clip, bool nested = true)
    {
        return {Flavor::Area, area, clip, nullptr, nested, {}};
    }

    static ClipDescriptor ForOrigin(const LPoint& origin) { return {Flavor::Origin, {}, {}, nullptr, true, origin}; }

    Flavor flavor = Flavor::State;
    LRect area;
    LRect clip;
    ConstRCPtr<LStencil> stencil;
    bool nested = true;
    LPoint origin;
};

/// Pushes a drawing state for the length of a scope.
class CAutoClip {
public:
    /// By default a plain copy of the state. Throws a runtime error for an unknown flavor.
    explicit CAutoClip(LRenderer& renderer, const ClipDescriptor& descriptor = {});
    /// An area.
    CAutoClip(LRenderer& renderer, const LRect& area, const LRect& clip, bool nested = true)
        : CAutoClip(renderer, ClipDescriptor::ForArea(area, clip, nested))
    {
    }
    ~CAutoClip() { mRenderer.RestoreState(); }

    CAutoClip(const CAutoClip&) = delete;
    CAutoClip& operator=(const CAutoClip&) = delete;

private:
    LRenderer& mRenderer;
};

} // namespace Kio
