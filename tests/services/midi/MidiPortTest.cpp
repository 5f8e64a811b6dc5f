/*
 * Exercises how MIDI ports are found by name, shared, reopened and closed, with a fake driver in
 * place of real devices. A test plugs devices into the driver and opens ports through the
 * recorder. It then emits bytes from a device and takes what arrives, or checks names, results and
 * the driver's count of open devices.
 */
#include "support/midi/FakeMidiDriver.h"
#include "support/midi/MidiRecorder.h"

#include <gmock/gmock.h>

namespace Kio {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = FakeMidiDriver::Fault;

class MidiPortTest : public testing::Test {
protected:
    // Declared before the recorder, so it is built first and destroyed last. The locals of the
    // table test keep the same order.
    FakeMidiDriver driver;
    MidiRecorder comm;
};

TEST(MidiPortNamingTest, NameOpensTheDeviceItStandsFor)
{
    struct Case {
        std::vector<std::string> devices;
        String name;
        Result result;
        // Index of the expected device in `devices`, which is also its id because each case plugs
        // into a fresh driver. It is not read in failing cases.
        FakeMidiDriver::DeviceId opened = 0;
    };
    // Case is ignored and part of a name is enough if it fits one device, but a full match beats a
    // partial one. A suffix counts equal names from 1: "Yorvo Lumet (2)" is index 2 here, as
    // "Yorvo Lumet MIDI 2" between them does not count. An ambiguous name gives E_INVALIDARG, one
    // that fits nothing E_FAIL.
    const Case cases[] = {
        {{"Other", "Yorvo Lumet"}, L"yorvo LUMET", S_OK, 1},
        {{"Other", "2- Yorvo Lumet Ü"}, L"Yorvo Lumet ü", S_OK, 1},
        {{"Yorvo Lumet MIDI 2", "Yorvo Lumet"}, L"Yorvo Lumet", S_OK, 1},
        {{"Yorvo Lumet MIDI 2", "Yorvo Lumet"}, L"Yorvo Lumet MIDI 2", S_OK, 0},
        {{"Yorvo Lumet", "Yorvo Lumet MIDI 2", "Yorvo Lumet"}, L"Yorvo Lumet (2)", S_OK, 2},
        {std::vector<std::string>(12, "Pad"), L"Pad (11)", S_OK, 10},
        {{"Yorvo Lumet", "Yorvo Lumet"}, L"Yorvo Lumet", E_INVALIDARG},
        {{"Yorvo Lumet A", "Yorvo Lumet B"}, L"Yorvo Lumet", E_INVALIDARG},
        {{"Yorvo Lumet", "Yorvo Lumet"}, L"Yorvo Lumet (3)", E_FAIL},
        {{"Yorvo Lumet"}, L"Yorvo Lumet (0)", E_FAIL},
        {{"Yorvo Lumet"}, L"Yorvo Lumet (x)", E_FAIL},
        {{"Other"}, L"Yorvo Lumet", E_FAIL},
        {{"Other"}, L"", E_FAIL},
        {{}, L"Yorvo Lumet", E_FAIL},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.ToUtf8() + " among " + testing::PrintToString(test.devices));
        FakeMidiDriver driver;
        for (const std::string& device : test.devices)
            driver.PlugIn(device);
        MidiRecorder comm;

        RCPtr<LMidiCapturePort> input;
        RCPtr<LMidiRenderPort> output;
        ASSERT_EQ(comm->OpenCapturePort(test.name, input), test.result);
        ASSERT_EQ(comm->OpenRenderPort(test.name, output), test.result);
        if (Failed(test.result)) {
            EXPECT_FALSE(input || output || driver.GetOpenCount() > 0);
            continue;
        }
        comm->SendToPort(output, kNote);
        EXPECT_THAT(driver.GetSent(test.opened), ElementsAre(kNote));
        driver.Emit(test.opened, kNote);
        // Data carries the name the port was asked for, such as "yorvo LUMET", not the device's
        // own spelling.
        EXPECT_EQ(comm.TakeData()->GetPortName(), test.name);
    }
}

TEST_F(MidiPortTest, DevicesThatShareANameAreNumberedTogether)
{
    for (const char* name : {"Keys", "Pads", "Keys", "keys"})
        driver.PlugIn(name);

    std::vector<String> names;
    EXPECT_EQ(comm->GetCaptureDeviceNames(names), S_OK);
    // Numbering is by exact spelling, so "keys" stays without a number although opening ignores
    // case.
    EXPECT_THAT(names, ElementsAre(L"Keys (1)", L"Keys (2)", L"Pads", L"keys"));

    driver.SetFault(Fault::ListingBreaksOff);
    EXPECT_EQ(comm->GetRenderDeviceNames(names), E_FAIL);
    // The one name read before the failure replaces the four from the earlier call, and has no
    // number because no second "Keys" was seen.
    EXPECT_THAT(names, ElementsAre(L"Keys"));
}

TEST_F(MidiPortTest, PortIsSharedByItsListedNameAndClosesWithItsLastHolder)
{
    driver.PlugIn("Yorvo Lumet");
    auto input = comm.OpenInput(L"Yorvo Lumet");
    auto sameInput = comm.OpenInput(L"YORVO LUMET");
    auto output = comm.OpenOutput(L"Lumet");
    auto otherOutput = comm.OpenOutput(L"Lumet");
    EXPECT_EQ(input, sameInput);
    EXPECT_THAT(comm->GetRenderPortNames(), ElementsAre(L"Lumet", L"Lumet"));

    // The input is one port with two holders, while the outputs are two ports of the same name.
    // Dropping one holder of each therefore leaves one input and one output open, which makes 2.
    input.Reset();
    output.Reset();
    EXPECT_THAT(comm->GetCapturePortNames(), ElementsAre(L"Yorvo Lumet"));
    EXPECT_EQ(driver.GetOpenCount(), 2u);

    sameInput.Reset();
    otherOutput.Reset();
    EXPECT_THAT(comm->GetCapturePortNames(), IsEmpty());
    EXPECT_EQ(driver.GetOpenCount(), 0u);
}

TEST_F(MidiPortTest, DeviceThatWillNotOpenLeavesNoPort)
{
    const auto device = driver.PlugIn("Keys");
    auto input = comm.OpenInput(L"Keys");
    auto output = comm.OpenOutput(L"Keys");

    driver.SetFault(Fault::InputWillNotOpen);
    EXPECT_EQ(input->Open(), MidiOpenResult::DriverError);
    // `input` is the port's only holder, and the failing call empties it, so the port disappears
    // from the list too.
    EXPECT_EQ(comm->OpenCapturePort(L"Keys", input), E_FAIL);
    EXPECT_FALSE(input);
    EXPECT_THAT(comm->GetCapturePortNames(), IsEmpty());

    driver.SetFault(Fault::OutputWillNotOpen);
    RCPtr<LMidiRenderPort> second;
    EXPECT_EQ(output->Open(), MidiOpenResult::DriverError);
    EXPECT_EQ(comm->OpenRenderPort(L"Keys", second), E_FAIL);
    EXPECT_EQ(comm->SendToPort(output, kNote), E_FAIL);

    driver.Unplug(device);
    EXPECT_EQ(output->Open(), MidiOpenResult::NoDevice);
    EXPECT_EQ(driver.GetOpenCount(), 0u);
}

TEST_F(MidiPortTest, ReopenedPortForgetsTheMessageThatWasUnderWay)
{
    const Bytes message = MakeSysEx(300);
    const auto first = driver.PlugIn("Keys");
    const auto input = comm.OpenInput(L"Keys");
    driver.Emit(first, {message.begin(), message.begin() + 280});
    driver.Drain();
    driver.Unplug(first);

    const auto second = driver.PlugIn("Keys");
    EXPECT_EQ(comm.OpenInput(L"Keys"), input);
    // The 20 bytes that were still due come first. Had the port kept the 280 from before, they
    // would complete a message and two would be taken instead of one.
    driver.Emit(second, Join({{message.begin() + 280, message.end()}, message}));
    driver.Emit(second, kNote);
    EXPECT_THAT(comm.TakeUpTo(kNote), ElementsAre(message));
}

TEST_F(MidiPortTest, PortsOpenAndCloseWhileTheDeviceIsSending)
{
    const auto device = driver.PlugIn("Keys");
    const Bytes message = MakeSysEx(2000);
    // Only the first of three messages is awaited, so the others may still be arriving when the
    // port reopens. The last one may be under way when `input` goes out of scope and closes it.
    for (int round = 0; round < 200; ++round) {
        const auto input = comm.OpenInput(L"Keys");
        driver.Emit(device, Join({message, message, message}));
        EXPECT_EQ(comm.Take(), message);
        ASSERT_EQ(input->Open(), MidiOpenResult::Opened);
        driver.Emit(device, message);
    }
    EXPECT_EQ(driver.GetOpenCount(), 0u);
}

} // namespace
} // namespace Kio
