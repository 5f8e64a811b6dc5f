#pragma once

#include "support/ui/TestSkin.h"

// Skins of the controls that divide up a window.

namespace Testing {

/// A tab control of 120 by 60 with the radio buttons "a", "b" and "c". Its pages "red" and "green" each hold a
/// "button"; the third tab has no page.
SkinControl Tabs(const std::string& name);

inline constexpr int kSplitterThickness = 6;

/// The sizes of split panes along the axis. A maximum of 0 is none.
struct PaneSizes {
    int first;
    int firstMinimum;
    int secondMinimum;
    int firstMaximum = 0;
    int secondMaximum = 0;
};

/// Children that fill their parent along an axis: the red pane "first", the "splitter", and the green pane "second".
std::vector<SkinControl> SplitPanes(Kio::Axis axis, const PaneSizes& sizes);

/// A bar of 120 by 20, which its "label1" fills.
SkinControl StatusBar(const std::string& name);

} // namespace Testing
