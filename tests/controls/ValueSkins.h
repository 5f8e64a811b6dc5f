#pragma once

#include "support/ui/TestSkin.h"

// Skins of the controls that set or show a value without typing.

namespace Testing {

inline constexpr int kThumbSize = 10;

/// A slider with the looks "States", just large enough for its red thumb to go from `start` to `end`.
SkinControl Slider(const std::string& name = "slider", const Kio::LIntPoint& start = {0, 0},
                   const Kio::LIntPoint& end = {100, 0});

/// A box of 60 by 20, with a Slider() in a yellow panel of 120 by 20 below it.
SkinControl ComboSlider(const std::string& name);

inline constexpr int kKnobFrameCount = 10;
inline constexpr int kKnobFocusLook = kKnobFrameCount + 1;
inline constexpr int kKnobDisabledLook = kKnobFrameCount + 2;

/// The definition that a Knob needs: the first "States" as frames, and two overlays that have no images yet.
std::string KnobLooks();

/// A knob of 40 by 40.
SkinControl Knob(const std::string& name, std::map<std::string, std::string> params = {});

/// A white meter, 100 long and 10 thick, with a green overlay, a blue peak marker that has 80 pixels to go, and
/// "States" for the clip light at its far end.
SkinControl LevelMeter(const std::string& name, Kio::Axis axis);

/// A white bar 40 high: a green overlay behind the percentage, and the remaining time below.
SkinControl ProgressBar(const std::string& name, int width);

} // namespace Testing
