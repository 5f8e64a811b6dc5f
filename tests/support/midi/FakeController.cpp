/*
 * Answers SysEx messages on the fake driver's thread from nine slots of 70 value bytes. Plugging
 * in hands Respond to the driver; a store then overwrites a slot, and a request emits a reply.
 * Tests use the same slots from their own thread, so mMutex guards them and the distortion. It is
 * recursive because Respond holds it while it calls SetFavorite or MakeReply.
 */
#include "support/midi/FakeController.h"

#include <algorithm>

namespace Testing {
namespace {

constexpr std::size_t kHeaderSize = 7;
constexpr std::size_t kValueCount = 70;

// The parts add up to 3 + 10 + 6 + 16 + 24 + 3 + 8 = 70 bytes. The largest value is 101, the last
// knob byte of slot 8, so nothing wraps at the period of MakeDataBytes.
Bytes MakeInitialValues(std::uint8_t slot)
{
    constexpr int kPads = 16;
    constexpr int kKnobs = 8;
    constexpr int kSoundControls = 8;

    const auto vary = [slot](int first) { return static_cast<std::uint8_t>(first + slot); };
    const Bytes channelsAndOctave{9, slot, 4};
    const Bytes arpeggiator{1, 1, 2, 0, 1, 0, 3, 1, vary(2), 1};
    const Bytes joystick{0, 12, 13, 2, vary(1), 20};
    const Bytes transpositionAndSounds{vary(8), vary(40), 1};
    return Join({channelsAndOctave, arpeggiator, joystick, MakeDataBytes(kPads, vary(36)),
                 MakeDataBytes(3 * kKnobs, vary(70)), transpositionAndSounds, MakeDataBytes(kSoundControls, vary(60))});
}

} // namespace

FakeController::FakeController()
{
    for (std::size_t slot = 0; slot < mSlots.size(); ++slot)
        mSlots[slot] = MakeInitialValues(static_cast<std::uint8_t>(slot));
    PlugIn();
}

void FakeController::PlugIn()
{
    mDevice = mDriver.PlugIn("Yorvo Lumet", [this](const Bytes& message) { Respond(message); });
}

Bytes FakeController::GetFavorite(int slot) const
{
    const std::scoped_lock lock(mMutex);
    return mSlots.at(slot);
}

void FakeController::SetFavorite(int slot, Bytes values)
{
    const std::scoped_lock lock(mMutex);
    mSlots.at(slot) = std::move(values);
}

Bytes FakeController::MakeReply(int slot) const
{
    return Join(
        {{0xF0, 0x47, 0x00, 0x44, 0x67, 0x00, 0x47, static_cast<std::uint8_t>(slot)}, GetFavorite(slot), {0xF7}});
}

void FakeController::SetDistortion(Distortion distortion)
{
    const std::scoped_lock lock(mMutex);
    mDistortion = std::move(distortion);
}

void FakeController::StaySilent()
{
    SetDistortion([](const Bytes&) { return std::vector<Bytes>(); });
}

void FakeController::Respond(const Bytes& message)
{
    // Nine bytes are the least: header, slot and 0xF7, which make a request. A store has 70 values
    // more, 79 in all.
    if (message.size() < kHeaderSize + 2 || message[kHeaderSize] >= mSlots.size() || message.back() != 0xF7)
        return;
    const Bytes header(message.begin(), message.begin() + kHeaderSize);
    const int slot = message[kHeaderSize];
    const Bytes values(message.begin() + kHeaderSize + 1, message.end() - 1);

    const std::scoped_lock lock(mMutex);
    if (header == Bytes{0xF0, 0x47, 0x7F, 0x44, 0x64, 0x00, 0x63} && values.size() == kValueCount) {
        SetFavorite(slot, values);
    } else if (header == Bytes{0xF0, 0x47, 0x7F, 0x44, 0x66, 0x00, 0x01} && values.empty()) {
        // An empty list emits nothing, which is how StaySilent works. Emit queues each piece, so
        // the pieces go out after this job.
        for (const Bytes& piece : mDistortion ? mDistortion(MakeReply(slot)) : std::vector<Bytes>{MakeReply(slot)})
            mDriver.Emit(mDevice, piece);
    }
}

} // namespace Testing
