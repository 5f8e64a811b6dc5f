#include "JackRoundTrip.h"

#include "support/midi/SimulatedController.h"

#include <gtest/gtest.h>

namespace Bench {
namespace {

// The baseline must not fail where the editor succeeds: each transfer connects anew, and its request has to wait until
// both connections are in effect.
TEST(JackRoundTripTest, EveryTransferGetsItsReply)
{
    Testing::SimulatedController controller;
    JackRoundTrip bare;
    for (int round = 0; round < 200 && !testing::Test::HasFailure(); ++round)
        EXPECT_NO_THROW(bare.Receive(static_cast<std::uint8_t>(1 + round % 8))) << "round " << round;
}

} // namespace
} // namespace Bench
