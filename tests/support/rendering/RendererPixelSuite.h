#pragma once

#include "support/rendering/Sketchpad.h"

#include <gtest/gtest.h>

namespace Testing {

/// What every renderer that draws must put on the pixels. Run it with
///     INSTANTIATE_TEST_SUITE_P(Name, RendererPixelSuite, testing::Values(kind), NameRendererKind);
/// where the naming function is also what makes the linker take the cases from the support library.
class RendererPixelSuite : public testing::TestWithParam<Kio::RendererKind> {
protected:
    /// Expects `drawing` to give `expected` on a black window of that size.
    static void ExpectPicture(const Picture& expected, const Sketchpad::Drawing& drawing);
};

std::string NameRendererKind(const testing::TestParamInfo<Kio::RendererKind>& info);

} // namespace Testing
