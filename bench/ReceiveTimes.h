#pragma once

#include "support/editor/EditorDriver.h"

namespace Bench {

/// Medians in milliseconds of receiving a favorite from the simulator on a private JACK server.
struct ReceiveTimes {
    double editor = 0; ///< From the click on "R" to the window that shows the favorite.
    double bare = 0;   ///< Connecting, requesting, taking the reply and disconnecting, and nothing else.
};

/// `editor` has been started. `system` is the system's MIDI driver, which the editor is to use in place of its fake.
ReceiveTimes MeasureReceives(Testing::EditorDriver& editor, Platform::MidiDriver& system, int repetitions);

} // namespace Bench
