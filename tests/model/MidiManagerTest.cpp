#include "engine/MidiManager.h"

#include "model/EngineFixture.h"
#include "support/midi/FakeController.h"
#include "support/midi/MidiRecorder.h"
#include "support/system/WaitUntil.h"

#include <gmock/gmock.h>

namespace Kio {
namespace {

using namespace Testing;
using MidiManagerTransferResult::kFailed;
using MidiManagerTransferResult::kNoReply;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = FakeMidiDriver::Fault;

std::ptrdiff_t CountEntries(const std::filesystem::path& folder)
{
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

class MidiManagerTest : public EngineFixture {
protected:
    MidiManagerTest()
    {
        StartEngine();
        SetFavorite(edited);
    }

    ~MidiManagerTest() override { EXPECT_EQ(driver.GetOpenCount(), 0u) << "no port stays open between operations"; }

    std::vector<Bytes> GetSent() const { return driver.GetSent(controller.GetDevice()); }

    const Bytes edited = CountingFrom(0x10);
    FakeController controller;
    FakeMidiDriver& driver = controller.GetDriver();
    const RCPtr<LMidiManager> manager = LMidiManager::Create();
};

TEST_F(MidiManagerTest, SendAndRequestAreTheBytesTheControllerExpects)
{
    EXPECT_EQ(manager->SendPresetToMidiDevice(LMidiManager::kRamSlot), 79);
    EXPECT_EQ(manager->GetPresetFromMidiDevice(8), S_OK);

    // clang-format off
    const Bytes send{0xF0, 0x47, 0x7F, 0x44, 0x64, 0x00, 0x63, 0x00,
                     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
                     0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23,
                     0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D,
                     0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
                     0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41,
                     0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B,
                     0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55,
                     0xF7};
    // clang-format on
    EXPECT_THAT(GetSent(), ElementsAre(send, Bytes{0xF0, 0x47, 0x7F, 0x44, 0x66, 0x00, 0x01, 0x08, 0xF7}));
}

TEST_F(MidiManagerTest, ReceivedValuesGoToTheirParametersWhateverTheFirstId)
{
    constexpr std::int32_t kFirstID = 100;
    StartEngine({}, kFirstID);
    controller.SetFavorite(1, CountingFrom(0));
    ASSERT_EQ(manager->GetPresetFromMidiDevice(1), S_OK);

    Array<ParamValue> values;
    mEngine->ReadParamValues({kFirstID + 9, 3}, values);
    EXPECT_EQ(values[0].value, Variant::FromBlob(Bytes{9}));
    EXPECT_EQ(values[1].value, Variant::FromBlob(Bytes{10, 11})) << "the tempo takes two bytes";
    EXPECT_EQ(values[2].value, Variant::FromBlob(Bytes{12}));
}

TEST_F(MidiManagerTest, FavoriteThatWouldCorruptTheSlotIsNotSent)
{
    const std::pair<std::int32_t, Bytes> badValues[] = {{0, {0xF7}}, {5, {1, 2}}, {10, {1}}, {68, {0x80}}};
    for (const auto& [id, bytes] : badValues) {
        SetFavorite(edited);
        mEngine->CallDevice(ParamDescriptor(id), Variant::FromBlob(bytes));
        EXPECT_EQ(manager->SendPresetToMidiDevice(1), kFailed) << "parameter " << id;
    }

    SetFavorite(edited);
    EXPECT_EQ(manager->SendPresetToMidiDevice(LMidiManager::kLastSlot + 1), kFailed);
    EXPECT_EQ(manager->GetPresetFromMidiDevice(0xF7), kFailed);
    StopEngine();
    EXPECT_EQ(manager->SendPresetToMidiDevice(1), kFailed);
    EXPECT_THAT(GetSent(), IsEmpty());
}

TEST_F(MidiManagerTest, DriverFaultFailsBothTransfersAndChangesNoValue)
{
    const auto expectFailure = [&] {
        EXPECT_EQ(manager->SendPresetToMidiDevice(1), kFailed);
        EXPECT_EQ(manager->GetPresetFromMidiDevice(1), kFailed);
        EXPECT_EQ(GetFavorite(), edited);
    };
    for (const Fault fault : {Fault::InputWillNotOpen, Fault::OutputWillNotOpen, Fault::SendFails}) {
        SCOPED_TRACE(static_cast<int>(fault));
        driver.SetFault(fault);
        expectFailure();
    }

    driver.SetFault(Fault::None);
    driver.PlugIn("Yorvo Lumet");
    SCOPED_TRACE("two controllers");
    expectFailure();
}

TEST_F(MidiManagerTest, ReceiveFailsWhileTheEngineRefusesWrites)
{
    StartEngine({.communication = MakeRC<BrokenCommunication>()});
    const Bytes before = GetFavorite();
    EXPECT_EQ(manager->GetPresetFromMidiDevice(1), kFailed);
    EXPECT_EQ(GetFavorite(), before);
}

TEST_F(MidiManagerTest, ReplyThatNobodyWaitsForChangesNoValue)
{
    const auto sendAmidStrayReplies = [&] {
        driver.EmitOnOpening(controller.GetDevice(), controller.MakeReply(2));
        // Whether the worker gets to a stray reply before it is shut down is a race, so give it many chances.
        for (int round = 0; round < 50; ++round)
            manager->SendPresetToMidiDevice(1);
        driver.EmitOnOpening(controller.GetDevice(), {});
        EXPECT_EQ(controller.GetFavorite(1), edited);
        EXPECT_EQ(GetFavorite(), edited);
    };

    sendAmidStrayReplies();
    controller.StaySilent();
    ASSERT_EQ(manager->GetPresetFromMidiDevice(2), kNoReply);
    sendAmidStrayReplies();
}

TEST_F(MidiManagerTest, FirstOfSeveralRepliesCounts)
{
    controller.SetDistortion([&](const Bytes& reply) {
        return std::vector<Bytes>{Join({MakeSysEx(79), reply, controller.MakeReply(2), controller.MakeReply(3)})};
    });
    for (int round = 0; round < 50; ++round) {
        SetFavorite(edited);
        ASSERT_EQ(manager->GetPresetFromMidiDevice(1), S_OK);
        ASSERT_EQ(GetFavorite(), controller.GetFavorite(1));
    }
}

TEST_F(MidiManagerTest, ReplyIsKnownByItsLengthAndEveryHeaderByte)
{
    for (std::size_t position = 0; position < 79; ++position) {
        Bytes reply = controller.MakeReply(1);
        reply[position] ^= 1;
        EXPECT_EQ(LMidiManager::IsPresetReply(reply), position >= 7) << position;
    }
    EXPECT_FALSE(LMidiManager::IsPresetReply({}));
}

TEST_F(MidiManagerTest, SysExIsFramedOnce)
{
    const MidiRecorder comm;
    const auto port = comm.OpenOutput(L"Yorvo Lumet");
    const MidiByteArray bodies[] = {{0x7E}, {0xF0, 0x7E}, {0x7E, 0xF7}, {0xF0, 0x7E, 0xF7}};
    for (const MidiByteArray& body : bodies)
        EXPECT_EQ(manager->SendSysEx(body, port), 3);

    for (const MidiByteArray& nothing : {MidiByteArray(), MidiByteArray{0xF0}, MidiByteArray{0xF7}})
        EXPECT_EQ(manager->SendSysEx(nothing, port), E_FAIL);
    EXPECT_EQ(manager->SendSysEx({0x7E}, nullptr), kFailed);
    EXPECT_EQ(manager->SendIdentityRequest(nullptr), E_FAIL);
    EXPECT_EQ(GetSent(), std::vector<Bytes>(std::size(bodies), {0xF0, 0x7E, 0xF7}));
}

TEST_F(MidiManagerTest, OtherOperationsNeedTheControllerToo)
{
    EXPECT_TRUE(manager->ArePortsAvailable());
    EXPECT_EQ(manager->OpenOutputPort(), S_OK);
    EXPECT_EQ(manager->RequestNonPresetParameterFromDevice(), S_OK);
    EXPECT_EQ(manager->SendMidiData({0xC0, 0x05}), 2);
    EXPECT_FALSE(manager->IsDeviceFirmwareVersionUseable());
    EXPECT_THAT(GetSent(), ElementsAre(Bytes{0xC0, 0x05}, Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));

    controller.Unplug();
    EXPECT_FALSE(manager->ArePortsAvailable());
    EXPECT_EQ(manager->OpenOutputPort(), kFailed);
    EXPECT_EQ(manager->RequestNonPresetParameterFromDevice(), E_FAIL);
    EXPECT_EQ(manager->SendMidiData({0xC0, 0x05}), kFailed);
}

TEST_F(MidiManagerTest, ThousandTransfersLeaveNoThreadOrDescriptorBehind)
{
    // With the clock running, the worker is busy whenever a transfer ends.
    const Bytes clock(20, 0xF8);
    driver.EmitOnOpening(controller.GetDevice(), clock);
    controller.SetDistortion([clock](const Bytes& reply) { return std::vector<Bytes>{clock, reply, clock}; });
    const auto threads = CountEntries("/proc/self/task");
    const auto descriptors = CountEntries("/proc/self/fd");

    for (int round = 0; round < 500; ++round) {
        const auto slot = static_cast<std::uint8_t>(1 + round % 8);
        const Bytes values = MakeDataBytes(70, round);
        SetFavorite(values);
        ASSERT_EQ(manager->SendPresetToMidiDevice(slot), 79);
        SetFavorite(edited);
        ASSERT_EQ(manager->GetPresetFromMidiDevice(slot), S_OK);
        ASSERT_EQ(GetFavorite(), values);
    }

    // The kernel lists a joined thread for a moment longer.
    EXPECT_TRUE(WaitUntil([&] { return CountEntries("/proc/self/task") <= threads; }));
    EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
}

} // namespace
} // namespace Kio
