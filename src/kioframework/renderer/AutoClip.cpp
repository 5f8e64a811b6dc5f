#include "kioframework/renderer/AutoClip.h"

#include "kioframework/objectbase/Exception.h"

namespace Kio {

CAutoClip::CAutoClip(LRenderer& renderer, const ClipDescriptor& descriptor) : mRenderer(renderer)
{
    switch (descriptor.flavor) {
    case ClipDescriptor::Flavor::State:
        renderer.SaveState();
        return;
    case ClipDescriptor::Flavor::Area:
        renderer.PushArea(descriptor.area, descriptor.clip, descriptor.stencil, descriptor.nested);
        return;
    case ClipDescriptor::Flavor::Origin:
        renderer.PushOrigin(descriptor.origin);
        return;
    }
    ThrowRuntimeError("Unknown PushClip flavor");
}

} // namespace Kio
