/*
 * Runs the MIDI layer against a simulated controller that appears as a device of the system,
 * rather than a fake driver. Messages go out through a render port, the controller echoes or
 * answers them, and the recorder collects what comes back. The tests also take the controller, or
 * the whole sound system, away and bring it back, to see what becomes of ports that are still
 * held.
 */
#include "support/midi/MidiRecorder.h"
#include "support/midi/SimulatedController.h"

#include <gmock/gmock.h>

namespace Kio {
namespace {

using namespace Testing;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr const wchar_t* kController = L"Yorvo Lumet";

// Inputs come first, then outputs, so a device that works both ways appears twice. Listing must
// report S_OK even when there is nothing to list.
std::vector<String> ListAllDevices(const MidiRecorder& comm)
{
    std::vector<String> inputs;
    std::vector<String> outputs;
    EXPECT_EQ(comm->GetCaptureDeviceNames(inputs), S_OK);
    EXPECT_EQ(comm->GetRenderDeviceNames(outputs), S_OK);
    inputs.insert(inputs.end(), outputs.begin(), outputs.end());
    return inputs;
}

void ExpectEcho(SimulatedController& controller, MidiRecorder& comm)
{
    controller.Answer("echo");
    const auto input = comm.OpenInput(kController);
    // The output port is a temporary and is let go right after the send, so the message must
    // survive the closing of its port. The input stays open until the echo is taken.
    EXPECT_EQ(comm->SendToPort(comm.OpenOutput(kController), MakeSysEx(79)), 79);
    EXPECT_EQ(comm.Take(), MakeSysEx(79));
}

class WiredMidiTest : public testing::Test {
protected:
    // Declared before comm, so the controller is there when comm is created and outlives it.
    SimulatedController controller;
    MidiRecorder comm;
};

TEST_F(WiredMidiTest, MessagesArriveWholeAndInOrder)
{
    controller.Answer("echo");
    const auto input = comm.OpenInput(kController);
    const auto output = comm.OpenOutput(kController);

    const Bytes messages[] = {{0x90, 0x3C, 0x64},
                              {0x90, 0x3E, 0x00},
                              MakeSysEx(9),
                              {0xC0, 0x05},
                              MakeSysEx(79),
                              MakeSysEx(256),
                              {0xF8},
                              MakeSysEx(300),
                              {0xE1, 0x01, 0x7F},
                              MakeSysEx(2000),
                              {0xB0, 0x06, 0x01}};
    // Everything is sent before anything is taken, so the messages pile up on the way and must
    // still keep their order and boundaries.
    for (const Bytes& message : messages)
        ASSERT_EQ(comm->SendToPort(output, message), std::ssize(message));
    for (const Bytes& message : messages)
        ASSERT_EQ(comm.Take(), message);
}

TEST_F(WiredMidiTest, NothingIsLostToPortsThatHaveJustOpenedOrCloseAtOnce)
{
    // ExpectEcho opens new ports each time, so this repeats the moments just after opening and
    // just after closing. HasFailure ends the loop at the first bad round.
    for (int round = 0; round < 50 && !HasFailure(); ++round)
        ExpectEcho(controller, comm);
}

TEST_F(WiredMidiTest, ControllerIsListedOnceEachWayAndOwnPortsNever)
{
    const std::vector<String> devices = ListAllDevices(comm);
    EXPECT_EQ(std::ranges::count(devices, String(kController)), 2);

    const auto input = comm.OpenInput(kController);
    const auto output = comm.OpenOutput(kController);
    // Compared with the list taken before opening, so an open port of our own must neither add an
    // entry nor hide or reorder the others.
    EXPECT_EQ(ListAllDevices(comm), devices);
}

TEST_F(WiredMidiTest, UnpluggingFailsAnOpenPortAndPluggingInAgainWorks)
{
    const auto input = comm.OpenInput(kController);
    const auto output = comm.OpenOutput(kController);
    ExpectEcho(controller, comm);

    controller.Unplug();
    // The loss is noticed some time after Unplug returns, so both ports are polled until they know
    // of it.
    EXPECT_TRUE(WaitUntil([&] { return !input->IsConnected() && !output->IsConnected(); }));
    EXPECT_EQ(comm->SendToPort(output, MakeSysEx(79)), E_FAIL);
    EXPECT_THAT(ListAllDevices(comm), Not(Contains(kController)));

    controller.PlugIn();
    EXPECT_EQ(comm->SendToPort(output, MakeSysEx(79)), E_FAIL) << "a lost connection does not come back by itself";
    ExpectEcho(controller, comm);
    // ExpectEcho has opened the same device again by name, and that revives the ports held here
    // too.
    EXPECT_TRUE(input->IsConnected() && output->IsConnected());
}

TEST_F(WiredMidiTest, SecondControllerIsToldApartByItsNumber)
{
    controller.Answer("never");
    ChildProcess second({BuiltProgram("lumet-simulator")});
    // Waits until the second program has reported itself, since its ports are opened by name just
    // below.
    ASSERT_EQ(second.ReadLine(), "ready");

    RCPtr<LMidiRenderPort> output;
    // With two controllers of the same name, the bare name is ambiguous and is refused rather than
    // settled by chance.
    EXPECT_EQ(comm->OpenRenderPort(kController, output), E_INVALIDARG);

    const auto input = comm.OpenInput(L"Yorvo Lumet (2)");
    output = comm.OpenOutput(L"Yorvo Lumet (2)");
    EXPECT_EQ(comm->SendBuffer(output, {0xF0, 0x47, 0x7F, 0x44, 0x66, 0x00, 0x01, 0x03, 0xF7}), 9);
    EXPECT_EQ(comm.Take(), Join({{0xF0, 0x47, 0x00, 0x44, 0x67, 0x00, 0x47, 0x03}, controller.GetFavorite(3), {0xF7}}));
    EXPECT_EQ(second.Terminate(), 0) << second.GetErrors();
}

TEST(MidiDriverTest, WithoutASoundSystemThereAreNoDevicesAndNothingIsPrinted)
{
    // Must come before the recorder is created, so that nothing has yet connected to a sound
    // system.
    HideSoundSystems();
    MidiRecorder comm;
    RCPtr<LMidiRenderPort> output;

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::vector<String> devices = ListAllDevices(comm);
    const Result opened = comm->OpenRenderPort(kController, output);
    EXPECT_EQ(testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout(), "");

    EXPECT_THAT(devices, IsEmpty());
    EXPECT_EQ(opened, E_FAIL);
}

TEST(MidiDriverTest, ServerThatEndsFailsAnOpenPortAndTheNextServerIsFound)
{
    MidiRecorder comm;
    // An optional lets the test end the controller, and with it the server, and start another
    // while comm lives on.
    std::optional<SimulatedController> controller(std::in_place);
    auto output = comm.OpenOutput(kController);

    controller.reset();
    EXPECT_EQ(comm->SendToPort(output, MakeSysEx(79)), E_FAIL);
    EXPECT_THAT(ListAllDevices(comm), IsEmpty());

    controller.emplace();
    ListAllDevices(comm); // Must be harmless while a port of the old server is still held.
    // The port of the old server is given up first, so the echo below depends only on ports opened
    // on the new one.
    output.Reset();
    ExpectEcho(*controller, comm);
}

} // namespace
} // namespace Kio
