#pragma once

#include "kioframework/controls/Panel.h"

// The lit part of a level meter or a progress bar.

namespace Kio {

/// The owner's panel "activeOverlay", or null.
inline LPanel* FindActiveOverlay(const LControl& owner)
{
    return owner.FindChild<LPanel>(L"activeOverlay");
}

/// Rounds the length to whole pixels, and hides the overlay when that leaves none.
inline void SetOverlayLength(LControl& overlay, Axis axis, double length)
{
    const double pixels = RoundToInt(length);
    overlay.SetVisible(pixels > 0);
    if (pixels > 0)
        overlay.SetAxisLayout(axis, overlay.GetLayout().GetAxis(axis).position, {.absolute = pixels});
}

} // namespace Kio
