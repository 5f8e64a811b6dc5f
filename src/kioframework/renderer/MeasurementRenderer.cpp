#include "kioframework/renderer/MeasurementRenderer.h"

#include "kioframework/renderer/Renderer.h"

namespace Kio {

namespace {

constinit LMeasurementRenderer* currentRenderer = nullptr;

} // namespace

LMeasurementRenderer::~LMeasurementRenderer()
{
    if (currentRenderer == this)
        currentRenderer = nullptr;
}

LMeasurementRenderer& LMeasurementRenderer::GetCurrent()
{
    if (currentRenderer)
        return *currentRenderer;
    static const RCPtr<LRenderer> windowless = LRenderer::Create(RendererKind::GDI);
    return *windowless;
}

void LMeasurementRenderer::SetCurrent(LMeasurementRenderer* renderer)
{
    currentRenderer = renderer;
}

} // namespace Kio
