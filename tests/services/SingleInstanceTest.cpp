/*
 * Checks how several starts of a program find each other through a common runtime folder: the
 * first start under a name takes the role, later ones hand it their command lines, and it collects
 * them in one call. The fixture gives each of its tests a fresh folder, so no test meets the
 * leavings of another. The byte form of a message is tested apart, without an instance.
 */
#include "platform/system/SingleInstance.h"

#include "platform/system/InstanceMessage.h"
#include "support/system/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <poll.h>

#include <csignal>

namespace Platform {
namespace {

using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

bool IsReadable(const SingleInstance& instance)
{
    // A timeout of 0 makes poll return at once, so this samples the present state without waiting
    // for a message.
    pollfd watched{instance.GetDescriptor(), POLLIN, 0};
    return poll(&watched, 1, 0) == 1;
}

class SingleInstanceTest : public testing::Test {
protected:
    SingleInstance Start(const char* name = "editor") const { return SingleInstance(name, mRuntimeFolder); }

    const Testing::TemporaryFolder mFolder;
    /// Missing at first, and longer than a socket address can be.
    const std::filesystem::path mRuntimeFolder = mFolder / std::string(150, 'r');
};

TEST_F(SingleInstanceTest, LaterStartsHandTheirCommandLinesToTheFirst)
{
    SingleInstance first = Start();
    EXPECT_TRUE(first.IsFirst());
    EXPECT_TRUE(Start("another").IsFirst());
    EXPECT_FALSE(IsReadable(first));

    // The empty command line is a message as well and must arrive as an element of its own.
    for (const char* commandLine : {"editor größe.quillet", ""}) {
        const SingleInstance later = Start();
        EXPECT_FALSE(later.IsFirst());
        EXPECT_TRUE(later.SendToFirst(commandLine));
    }
    EXPECT_TRUE(IsReadable(first));
    EXPECT_THAT(first.ReceiveCommandLines(), ElementsAre("editor größe.quillet", ""));
    EXPECT_FALSE(IsReadable(first));
}

TEST_F(SingleInstanceTest, BusyFirstInstanceNeverHoldsALaterStartUp)
{
    const SingleInstance first = Start();
    const SingleInstance later = Start();
    // Nobody receives during this loop, so every send has to succeed without the first instance
    // taking part.
    for (int count = 0; count < 1000; ++count)
        ASSERT_TRUE(later.SendToFirst("editor"));
}

TEST_F(SingleInstanceTest, KilledInstanceKeepsNobodyOut)
{
    const auto startAndDie = [&] {
        const SingleInstance doomed = Start();
        // SIGKILL ends the process without running destructors, so whatever the instance set up is
        // left behind for the next start to cope with.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(startAndDie(), testing::KilledBySignal(SIGKILL), "");

    SingleInstance next = Start();
    EXPECT_TRUE(next.IsFirst());
    EXPECT_TRUE(Start().SendToFirst("again"));
    EXPECT_THAT(next.ReceiveCommandLines(), ElementsAre("again"));
}

TEST_F(SingleInstanceTest, StartGoesOnWhenThereIsNobodyToHandOverTo)
{
    std::optional<SingleInstance> first = Start();
    const SingleInstance later = Start();
    first.reset();
    EXPECT_FALSE(later.SendToFirst("editor"));

    // Nothing can be created below /dev/null, as it is no folder; the start must then count as
    // first and simply receive nothing.
    SingleInstance withoutLock("editor", "/dev/null/folder");
    EXPECT_TRUE(withoutLock.IsFirst());
    EXPECT_THAT(withoutLock.ReceiveCommandLines(), ElementsAre());
}

TEST(InstanceMessageTest, OnlyAWholeWellFormedMessageIsAccepted)
{
    // Bytes 4 to 7 hold the length, lowest byte first: 3 for "hi" and its closing zero, which
    // makes 8 + 3 = 11 bytes.
    const Bytes good{0x65, 0x04, 0, 0, 3, 0, 0, 0, 'h', 'i', 0};
    EXPECT_EQ(EncodeInstanceMessage("hi"), good);
    EXPECT_EQ(DecodeInstanceMessage(good), "hi");

    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(DecodeInstanceMessage({good.data(), size})) << size;
    // In turn these spoil the first byte, make the length 2 although 3 bytes follow, make it huge,
    // put a zero inside the text and take away the closing zero.
    for (const auto& [index, value] : {std::pair(0, 0x66), {4, 2}, {7, 0xFF}, {8, 0}, {10, '!'}}) {
        Bytes bad = good;
        bad[index] = static_cast<std::uint8_t>(value);
        EXPECT_FALSE(DecodeInstanceMessage(bad)) << index;
    }
    EXPECT_TRUE(DecodeInstanceMessage(EncodeInstanceMessage(std::string(2 * kMaxInstanceMessageSize, 'x'))));
}

} // namespace
} // namespace Platform
