/*
 * Checks the simulated controller's favorites for values that the editor can show, and runs the
 * simulator program to see how it fails to start. The first test reads the bytes directly; the
 * second looks at the exit status and error output of child processes.
 */
#include "support/midi/SimulatedController.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using namespace testing;

TEST(SimulatorTest, SlotsHoldDistinctFavoritesThatTheEditorCanShow)
{
    SimulatedController controller;
    std::set<Bytes> favorites;
    for (int slot = 0; slot <= 8; ++slot) {
        const Bytes values = controller.GetFavorite(slot);
        // Stops the test on a wrong size, since the fixed indexes below rely on 70 bytes.
        ASSERT_THAT(values, AllOf(SizeIs(70), Each(Le(0x7F)))) << slot;
        favorites.insert(values);

        // Channels, octave, arpeggiator with the tempo's halves, and the joystick.
        EXPECT_THAT(std::span(values).first(19),
                    ElementsAre(Le(15), Le(15), Le(8), Le(1), Le(3), Le(5), Le(1), Le(1), Le(1), AnyOf(2, 3, 4), _, _,
                                Le(3), Le(2), _, _, Le(2), _, _));
        // The high half comes first: 240 is stored as 1 and 112, as 1 * 128 + 112 = 240.
        EXPECT_THAT(values[10] * 128 + values[11], AllOf(Ge(30), Le(240))) << "tempo";
        EXPECT_LE(values[59], 24) << "transposition";
    }
    EXPECT_EQ(favorites.size(), 9u);
}

TEST(SimulatorTest, SaysWhyItCannotStart)
{
    const std::string program = BuiltProgram("lumet-simulator");
    const auto expectFailure = [](std::vector<std::string> command, int status, const char* text) {
        ChildProcess simulator(std::move(command));
        EXPECT_EQ(simulator.Wait(), status);
        EXPECT_THAT(simulator.GetErrors(), HasSubstr(text));
    };

    HideSoundSystems();
    expectFailure({program, "--attach"}, 2, "usage:");
    expectFailure({program}, 1, "neither an ALSA sequencer nor a running JACK server");

    // Started only now, because the case above needs no JACK server, while this one must get past
    // that check to reach the missing device.
    const JackServer server;
    expectFailure({program, "--attach", "Missing"}, 1, "no MIDI device named \"Missing\"");
}

} // namespace
} // namespace Testing
