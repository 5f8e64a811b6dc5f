/*
 * Checks what a renderer does around the drawing itself: creation by kind, the start and finish of
 * frames, and the stack of saved states with origin, clip, alpha and stencil. Functions passed to
 * Sketchpad::Draw run inside a frame. CAutoClip objects push a state that lasts for their scope,
 * so the order of declaration is the order of nesting. The last test shows a placeholder that
 * accepts the same calls but keeps no context.
 */
#include "kioframework/renderer/AutoClip.h"
#include "support/rendering/Sketchpad.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Kio;

// Matches the start of the message and its closing separator, and leaves open what follows.
auto ThrowsRuntimeError(const std::string& text)
{
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Runtime Error : " + text + " : "));
}

TEST(Renderer, IsCreatedByKind)
{
    EXPECT_EQ(LRenderer::Create(RendererKind::GDI)->GetRendererType(), RendererKind::GDI);
    EXPECT_EQ(LRenderer::Create(RendererKind::Direct3D9)->GetRendererType(), RendererKind::Direct3D9);
    EXPECT_THROW(LRenderer::Create(static_cast<RendererKind>(3)), std::domain_error);
}

TEST(Renderer, MisusedFrameThrowsAndLeavesTheFrameRunning)
{
    Sketchpad pad(1, 1);
    const Sketchpad other(1, 1);
    const Picture picture = pad.Draw([&](LRenderer& renderer) {
        // The misuse below happens inside a running frame. The fill at the end must still reach
        // the picture, which shows that the failed calls did not disturb it.
        EXPECT_THAT([&] { renderer.RenderStart(nullptr); }, ThrowsRuntimeError("Render context is NULL"));
        EXPECT_THAT([&] { renderer.RenderStart(pad.GetContext()); }, ThrowsRuntimeError("Render context reentered."));
        EXPECT_THAT([&] { renderer.RenderFinish(other.GetContext()); },
                    ThrowsRuntimeError("RenderFinish context does not match RenderStart context"));
        ClipDescriptor unknown;
        unknown.flavor = static_cast<ClipDescriptor::Flavor>(3);
        EXPECT_THAT([&] { CAutoClip(renderer, unknown); }, ThrowsRuntimeError("Unknown PushClip flavor"));
        renderer.FillRect({0, 0, 1, 1}, kRed, true);
    });
    EXPECT_EQ(picture, Picture{"R"});
    EXPECT_THROW(pad.GetRenderer().RenderFinish(pad.GetContext()), std::runtime_error);
}

TEST(Renderer, PushOriginRoundsAndWorksOnlyAboveASavedState)
{
    Sketchpad(9, 9).Draw([](LRenderer& renderer) {
        renderer.PushOrigin({2.5, -2.5});
        renderer.RestoreState();
        EXPECT_EQ(renderer.GetState(), RenderState{});

        // Saves a state, above which a pushed origin takes effect.
        const CAutoClip saved(renderer);
        renderer.SetClipRect({1, 1, 5, 5});
        // Halves round away from zero, to (3, -3). The clip is kept relative to the origin, so {1,
        // 1, 5, 5} becomes {1 - 3, 1 + 3, 5, 5}.
        const CAutoClip moved(renderer, ClipDescriptor::ForOrigin({2.5, -2.5}));
        EXPECT_EQ(renderer.GetState().origin, (LPoint{3, -3}));
        EXPECT_EQ(renderer.GetState().clip, (LRect{-2, 4, 5, 5}));
        EXPECT_EQ(renderer.GetCurrentContext()->GetSavedStateCount(), 2);
    });
}

TEST(Renderer, AreaIsLocalWhenNestedAndOtherwiseOnTheSurface)
{
    Sketchpad(99, 99).Draw([](LRenderer& renderer) {
        // The origin rounds from 10.5 to 11. The clip cuts the area to x 10.5 to 25.5, which is 15
        // wide and starts at -0.5 from the origin, rounded to -1.
        const CAutoClip outer(renderer, {10.5, 10, 20, 20}, {0, 0, 25.5, 99});
        EXPECT_EQ(renderer.GetState().origin, (LPoint{11, 10}));
        EXPECT_EQ(renderer.GetState().clip, (LRect{-1, 0, 15, 20}));

        // Passing false places the area on the surface, regardless of the outer origin. The clip
        // is not cut to the area, and its negative width is turned round: from 40 back by 30 is x
        // 10, width 30.
        const CAutoClip floating(renderer, {50, 60, 5, 5}, {40, 40, -30, 30}, false);
        EXPECT_EQ(renderer.GetState().origin, (LPoint{50, 60}));
        EXPECT_EQ(renderer.GetState().clip, (LRect{10, 40, 30, 30}));
    });
}

TEST(Renderer, RestoreBringsBackTheWholeStateAndInnerStencilsAreStandIns)
{
    const ConstRCPtr<LStencil> stencil = LStencil::Create({3, 4});
    Sketchpad(9, 9).Draw([&](LRenderer& renderer) {
        renderer.PushArea({1, 1, 5, 5}, {0, 0, 9, 9}, stencil, true);
        const RenderState outer = renderer.GetState();
        EXPECT_EQ(outer.stencil, stencil);

        // With a stencil already in force, the inner push gets a different one of the same size.
        renderer.PushArea({1, 1, 2, 2}, {0, 0, 9, 9}, stencil, true);
        // Changed directly in the current state, and undone by RestoreState together with the
        // rest.
        renderer.GetState().alpha = 0.5f;
        EXPECT_NE(renderer.GetState().stencil, stencil);
        EXPECT_EQ(renderer.GetState().stencil->GetRect(), (LIntRect{0, 0, 3, 4}));

        renderer.RestoreState();
        EXPECT_EQ(renderer.GetState(), outer);
        renderer.RestoreState();
        EXPECT_EQ(renderer.GetState(), RenderState{});
    });
}

TEST(PlaceholderRenderer, AcceptsFramesAndStatesButNeverHasAContext)
{
    Sketchpad pad(9, 9, RendererKind::Direct3D9);
    LRenderer& renderer = pad.GetRenderer();
    EXPECT_EQ(renderer.RenderStart(pad.GetContext()), S_OK);
    // Starting the same context twice succeeds here, whereas the GDI renderer reports it as
    // reentered.
    EXPECT_EQ(renderer.RenderStart(pad.GetContext()), S_OK);
    const CAutoClip area(renderer, {1, 1, 2, 2}, {1, 1, 2, 2});
    EXPECT_EQ(renderer.GetCurrentContext(), nullptr);
    // The pushed area leaves no trace, as there is no context to hold a state.
    EXPECT_EQ(renderer.GetState(), RenderState{});
    EXPECT_EQ(renderer.DrawContext(pad.GetContext(), {}), E_NOTIMPL);
}

} // namespace
} // namespace Testing
