/*
 * Feeds raw bytes into a fake driver and checks which whole messages come out of the capture side,
 * then sends messages and checks which bytes reach the device. Input is cut into pieces,
 * interrupted, damaged or filtered, and a marker message sent afterwards shows where the results
 * of one stream end. On the sending side the result is either a byte count or an error code, and
 * faults set in the driver show how a port recovers.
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

Bytes WithoutEnd(Bytes message)
{
    message.pop_back();
    return message;
}

class MidiDataTest : public testing::Test {
protected:
    /// What is distributed when the device sends `stream` in pieces of the given size.
    std::vector<Bytes> Receive(const Bytes& stream, std::size_t pieceSize = SIZE_MAX)
    {
        // Has to get through like any other message, so a test that sets capture filters must let
        // 0xBF pass.
        const Bytes endMarker{0xBF, 0x7B, 0x00};
        for (MidiBytes rest = stream; !rest.empty();) {
            // The last piece may be shorter: 5 bytes in pieces of 3 go as 3 and 2. The default
            // size sends everything at once.
            const MidiBytes piece = rest.first(std::min(pieceSize, rest.size()));
            driver.Emit(device, {piece.begin(), piece.end()});
            rest = rest.subspan(piece.size());
        }
        driver.Emit(device, endMarker);
        return comm.TakeUpTo(endMarker);
    }

    // The order of these members matters: the device is plugged in before ports are opened by its
    // name, and the ports are released before comm and the driver.
    FakeMidiDriver driver;
    const FakeMidiDriver::DeviceId device = driver.PlugIn("Keys");
    MidiRecorder comm;
    const RCPtr<LMidiCapturePort> input = comm.OpenInput(L"Keys");
    const RCPtr<LMidiRenderPort> output = comm.OpenOutput(L"Keys");
};

TEST_F(MidiDataTest, MessagesArriveWholeAndInOrderHoweverTheStreamIsCut)
{
    std::vector<Bytes> messages{kNote, {0xC0, 0x05}, {0xD3, 0x40}, {0xE0, 0x00, 0x40}, {0xF8}};
    for (const std::size_t length : {2, 9, 79, 255, 256, 257, 300, 512, 2000})
        messages.push_back(MakeSysEx(length));
    Bytes stream;
    for (const Bytes& message : messages)
        stream = Join({stream, message});

    // Size 1 cuts between all bytes, while 5000 exceeds the whole stream of 3681 bytes and
    // delivers it in one piece.
    for (const std::size_t pieceSize : {1, 3, 256, 5000})
        EXPECT_EQ(Receive(stream, pieceSize), messages) << "in pieces of " << pieceSize;
}

TEST_F(MidiDataTest, OnlyWholeMessagesAreTakenFromAnUntidyStream)
{
    const Bytes sysEx = MakeSysEx(79);
    // Data bytes that follow a complete channel message reuse its status, so 0x90 1 2 3 4 is two
    // notes. 0xF8 and 0xFE come out at once, ahead of the message they interrupt. An unfinished or
    // overlong message is dropped, and the whole one after it must still arrive.
    const struct {
        const char* what;
        Bytes stream;
        std::vector<Bytes> messages;
    } cases[] = {
        {"running status", {0x90, 1, 2, 3, 4, 0xC0, 5, 6}, {{0x90, 1, 2}, {0x90, 3, 4}, {0xC0, 5}, {0xC0, 6}}},
        {"clock inside messages",
         {0x90, 1, 0xF8, 2, 0xF0, 3, 0xFE, 0xF7},
         {{0xF8}, {0x90, 1, 2}, {0xFE}, {0xF0, 3, 0xF7}}},
        {"system message, then stray data", {0xF2, 1, 2, 3, 4}, {{0xF2}}},
        {"note cut short", Join({{0x90, 1}, sysEx}), {sysEx}},
        {"SysEx without its start", Join({{0xF7, 1, 2, 0xF7}, sysEx}), {sysEx}},
        {"SysEx cut by a note", Join({WithoutEnd(MakeSysEx(300)), kNote, {0xF7}, sysEx}), {kNote, sysEx}},
        {"SysEx cut by the next", Join({WithoutEnd(MakeSysEx(257)), sysEx}), {sysEx}},
        {"endless SysEx", Join({MakeSysEx(LMidiCapturePort::kMaxSysExLength + 1000), sysEx}), {sysEx}},
    };
    for (const auto& [what, stream, messages] : cases)
        EXPECT_EQ(Receive(stream), messages) << what;
}

TEST_F(MidiDataTest, MessageWithLostBytesIsDropped)
{
    driver.Emit(device, WithoutEnd(MakeSysEx(300)));
    // Without the loss, the data and 0xF7 sent next would complete the SysEx begun above; with it,
    // both halves must go.
    driver.EmitLoss(device);
    EXPECT_THAT(Receive(Join({{1, 2, 0xF7}, MakeSysEx(79)})), ElementsAre(MakeSysEx(79)));
}

TEST_F(MidiDataTest, FiltersPassTheMessagesThatBeginWithOneOfThem)
{
    const Bytes wanted = Join({{0xF0, 0x47}, MakeDataBytes(300), {0xF7}});
    const Bytes stream = Join({kNote, {0xF0, 0x48, 0xF7}, wanted, {0xC0, 0x05}});
    // The empty filter matches nothing, or the note would pass, and the three-byte one does not
    // match the shorter 0xC0 0x05. Both still count, which makes 4 with the one for the end
    // marker.
    const Array<MidiByteArray> filters{MidiByteArray(), {0xF0, 0x47}, {0xC0, 0x05, 0x00}};
    comm->SetCaptureFilters(filters);
    comm->AddCaptureFilter({0xBF});
    EXPECT_THAT(Receive(stream), ElementsAre(wanted));

    Array<MidiByteArray> copy;
    comm->GetCaptureFilters(copy);
    EXPECT_EQ(copy.GetCount(), 4u);

    comm->ClearCaptureFilters();
    EXPECT_EQ(Receive(stream).size(), 4u);
}

TEST_F(MidiDataTest, SendGivesTheNumberOfBytesThatLeft)
{
    // The status byte decides how much is sent: 0xC0 takes one data byte, so the third byte stays
    // behind and the result is 2. Bytes that start without a status but end in 0xF7 leave
    // unchanged.
    const std::pair<Bytes, std::size_t> cases[] = {
        {kNote, 3},        {{0xC0, 0x05, 0x00}, 2}, {{0xF1, 1, 2}, 2},
        {{0xF2, 1, 2}, 3}, {{0xF4, 1, 2}, 2},       {{0xF6, 1, 2}, 1},
        {{0xF8}, 1},       {MakeSysEx(79), 79},     {{1, 2, 3, 0xF7}, 4},
    };
    for (const auto& [message, length] : cases) {
        EXPECT_EQ(comm->SendBuffer(output, MidiByteArray(message)), static_cast<Result>(length));
        EXPECT_EQ(driver.GetSent(device).back(), Bytes(message.begin(), message.begin() + length));
    }

    const auto buffer = LIBuffer::Create(kNote.size());
    std::ranges::copy(kNote, static_cast<std::uint8_t*>(buffer->GetData()));
    EXPECT_EQ(comm->SendData(output, buffer), 3);
    EXPECT_EQ(driver.GetSent(device).back(), kNote);
}

TEST_F(MidiDataTest, SendWithoutAPortOrAWholeMessageIsRefused)
{
    EXPECT_EQ(comm->SendToPort(nullptr, kNote), E_INVALIDARG);
    EXPECT_EQ(comm->SendBuffer(output, {}), E_INVALIDARG);
    EXPECT_EQ(comm->SendBuffer(output, {0x90, 0x3C}), E_INVALIDARG);
    EXPECT_EQ(comm->SendData(output, nullptr), E_INVALIDARG);
    EXPECT_THAT(driver.GetSent(device), IsEmpty());
}

TEST_F(MidiDataTest, SendThatFailsOrNeverEndsLeavesThePortUsable)
{
    driver.SetFault(Fault::SendFails);
    EXPECT_EQ(comm->SendToPort(output, MakeSysEx(79)), E_FAIL);

    // A time limit of 10 ms keeps the send that never ends from holding up the test.
    const auto impatient = MakeRC<LMidiComm>(driver, std::chrono::milliseconds(10));
    driver.SetFault(Fault::SendNeverEnds);
    EXPECT_EQ(impatient->SendToPort(output, MakeSysEx(79)), E_FAIL);

    driver.SetFault(Fault::None);
    EXPECT_EQ(comm->SendToPort(output, MakeSysEx(79)), 79);
}

} // namespace
} // namespace Kio
