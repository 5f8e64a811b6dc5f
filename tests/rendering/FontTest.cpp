/*
 * Checks that equal descriptions share one LFont, and that its metrics wait for a renderer that
 * can supply them.
 */
#include "kioframework/renderer/Font.h"

#include "kioframework/renderer/Renderer.h"

#include <gtest/gtest.h>

namespace Kio {
namespace {

TEST(Font, EqualDescriptionsAreOneObjectUntilItDetaches)
{
    const auto font = LFont::Get(L"Interned", 12, FontStyle::kBold);
    EXPECT_EQ(LFont::Get(L"INTERNED", 12, FontStyle::kBold), font);
    // Identifiers rise by one for a new description; the lookup in capitals used none up.
    EXPECT_EQ(LFont::Get(L"Interned", 12.5f, FontStyle::kBold)->GetUniqueID(), font->GetUniqueID() + 1);
    EXPECT_EQ(LFont::Get(L"Interned", 12, FontStyle::kRegular)->GetUniqueID(), font->GetUniqueID() + 2);

    LFont& held = const_cast<LFont&>(*font);
    EXPECT_EQ(held.Detach(), S_OK);
    // The font has already left the shared set, so detaching again fails.
    EXPECT_EQ(held.Detach(), E_FAIL);
    EXPECT_NE(LFont::Get(L"Interned", 12, FontStyle::kBold), font);
}

TEST(Font, StaysUnresolvedUntilARendererKnowsItsMetricsAndThenKeepsThem)
{
    const auto font = LFont::Get(L"Liberation Sans", 9.75f, FontStyle::kRegular);
    auto placeholder = LRenderer::Create(RendererKind::Direct3D9);
    LMeasurementRenderer::SetCurrent(placeholder.Get());
    EXPECT_EQ(font->Resolve(), -1);

    // Without the placeholder as current renderer, the same font object can be resolved. The line
    // height is 12 + 3.
    placeholder.Reset();
    EXPECT_EQ(font->GetLineHeight(), 15);
    EXPECT_EQ(font->GetAscent(), -12);
    EXPECT_EQ(font->GetDescent(), 3);
}

} // namespace
} // namespace Kio
