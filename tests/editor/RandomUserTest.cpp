#include "support/editor/EditorTest.h"

namespace Testing {
namespace {

/// 100,000 events in all. The thread sanitizer makes them take far longer, and the events all arrive on the
/// interface thread, so it plays a tenth of them.
#ifdef __SANITIZE_THREAD__
constexpr unsigned kSeedCount = 1;
#else
constexpr unsigned kSeedCount = 10;
#endif
constexpr int kEventsPerSeed = 10'000;
constexpr int kEventsPerRound = 500;

/// One session a seed, so that they can run side by side. A seed's name is in the test's, and its events are the same
/// on every run: "--gtest_filter=*Seed3" plays them again.
class RandomUserTest : public EditorTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomUserTest, EveryWidgetShowsWhatTheEngineHolds)
{
    mayExit = false;
    for (int round = 0; round < kEventsPerSeed / kEventsPerRound; ++round) {
        const unsigned seed = GetParam() * kEventsPerSeed + static_cast<unsigned>(round);
        SCOPED_TRACE(testing::Message() << "seed " << GetParam() << ", round " << round);
        ASSERT_TRUE(PlayRandomInput(seed, kEventsPerRound));

        // Confirms what is being typed, and lets a click by key finish.
        Key(Kio::VirtualKey::S, Kio::ModifierState::kCtrl);
        AdvanceTime(300ms);
        ASSERT_TRUE(ShowsFavorite(GetFavorite()));
        ASSERT_TRUE(DirtyRepaintMatchesFull());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUserTest, testing::Range(0U, kSeedCount),
                         [](const testing::TestParamInfo<unsigned>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

} // namespace
} // namespace Testing
