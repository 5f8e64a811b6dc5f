#pragma once

#include "CairoTape.h"
#include "support/editor/EditorDriver.h"

namespace Bench {

/// Medians in milliseconds of repaints of the editor's window, in this process on its real skin.
struct RepaintTimes {
    double oneValue = 0;     ///< After one value has changed in the engine.
    double whole = 0;        ///< Of everything.
    double cairoAlone = 0;   ///< Cairo playing the calls of a whole repaint, and nothing else.
    double oneValueArea = 0; ///< The share of the window that one value repaints.
    CairoTape::Census census;
};

/// `editor` has been started.
RepaintTimes MeasureRepaints(Testing::EditorDriver& editor, int repetitions);

} // namespace Bench
