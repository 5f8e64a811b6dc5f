#pragma once

#include "support/ui/TestSkin.h"

// Skins of scrollbars. The step buttons are square, the channel lies between them, and all parts have the looks
// "States".

namespace Testing {

inline constexpr int kBarThickness = 10;

/// A scrollbar by itself; it is vertical when its width is kBarThickness.
SkinControl Scrollbar(const std::string& name, const Kio::LIntRect& rect);

/// The "vBar" and the "hBar" of a scroll view, docked along the whole of its right and of its bottom edge.
SkinControl VerticalBar();
SkinControl HorizontalBar();

} // namespace Testing
