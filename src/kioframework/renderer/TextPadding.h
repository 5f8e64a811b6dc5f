#pragma once

#include "kioframework/utilities/storage/Geometry.h"

namespace Kio {

// Skins are laid out around these, so every renderer applies them.

/// A measured width is the text's advance plus this. The glyphs start after all but one pixel of it, so that the last
/// column of a measured prefix, where a text box puts its caret, is where the next character begins.
inline constexpr int kTextPadding = 3;
/// From the position that DrawString is given to the top left corner of the glyphs' line.
inline constexpr LIntPoint kGlyphOffset{kTextPadding - 1, -1};

} // namespace Kio
