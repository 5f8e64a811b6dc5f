/*
 * Times the same transfer through the editor and over bare JACK, in turns within one loop, and
 * returns both medians. The simulated controller has to exist before either side looks for it.
 */
#include "ReceiveTimes.h"

#include "JackRoundTrip.h"
#include "Report.h"
#include "support/midi/SimulatedController.h"

#include <stdexcept>

namespace Bench {
namespace {

/// Two favorites that differ, so that each receive changes what the window shows.
constexpr int kSlots[] = {1, 2};

} // namespace

ReceiveTimes MeasureReceives(Testing::EditorDriver& editor, Platform::MidiDriver& system, int repetitions)
{
    Testing::SimulatedController controller;
    const Platform::MidiDriverOverride realDevices(system);
    const Testing::Bytes favorites[] = {controller.GetFavorite(kSlots[0]), controller.GetFavorite(kSlots[1])};
    // With equal favorites, the check in the loop would pass even if nothing had been received.
    if (favorites[0] == favorites[1])
        throw std::logic_error("The simulator holds the same favorite twice");
    JackRoundTrip bare;

    std::vector<double> editorTimes;
    std::vector<double> bareTimes;
    for (int count = 0; count < repetitions; ++count) {
        // Alternates slots 1, 2, 1 and so on.
        const int which = count % 2;
        editorTimes.push_back(Milliseconds([&] { editor.ClickReceive(kSlots[which]); }));
        // Checked outside the timed call, so the comparison does not count towards the editor's
        // time.
        if (editor.GetFavorite() != favorites[which])
            throw std::runtime_error("The editor did not receive favorite " + std::to_string(kSlots[which]));
        bareTimes.push_back(Milliseconds([&] { bare.Receive(static_cast<std::uint8_t>(kSlots[which])); }));
    }
    return {Median(editorTimes), Median(bareTimes)};
}

} // namespace Bench
