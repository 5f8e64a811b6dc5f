#include "support/editor/EditorTest.h"

namespace Testing {
namespace {

constexpr unsigned kSeedCount = 10;
constexpr int kEventsPerSeed = 10'000;

/// One session a seed, so that they can run side by side.
class RandomUserTest : public EditorTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomUserTest, EveryWidgetShowsWhatTheEngineHolds)
{
    constexpr int kEventsPerRound = 500;
    mayExit = false;
    for (int round = 0; round < kEventsPerSeed / kEventsPerRound; ++round) {
        const unsigned seed = GetParam() * kEventsPerSeed + static_cast<unsigned>(round);
        ASSERT_TRUE(PlayRandomInput(seed, kEventsPerRound));

        // Confirms what is being typed, and lets a click by key finish.
        Key(Kio::VirtualKey::S, Kio::ModifierState::kCtrl);
        AdvanceTime(300ms);
        ASSERT_TRUE(ShowsFavorite(GetFavorite())) << "seed " << seed;
        ASSERT_TRUE(DirtyRepaintMatchesFull()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUserTest, testing::Range(0U, kSeedCount));

} // namespace
} // namespace Testing
