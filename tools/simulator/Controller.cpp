/*
 * Plays the controller's side of the favorite transfer, with faults on demand. Receive gathers
 * SysEx messages from the byte stream and passes them to HandleSysEx, which stores a favorite or
 * answers a request from the slots. The answer mode set through Obey decides whether, when and in
 * what shape ComposeAnswer's reply goes out. Late replies wait in a queue until the owner calls
 * SendDueReplies, so that has to happen regularly.
 */
#include "simulator/Controller.h"

#include "platform/midi/MidiBytes.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace Simulator {
namespace {

using Platform::MidiStatus::kClock;
using Platform::MidiStatus::kSysExEnd;
using Platform::MidiStatus::kSysExStart;

// Each message is its header, the slot, the favorite (except in a request) and the end byte.
using Header = std::array<std::uint8_t, 7>;
constexpr Header kRequestHeader{0xF0, 0x47, 0x7F, 0x44, 0x66, 0x00, 0x01};
constexpr Header kStoreHeader{0xF0, 0x47, 0x7F, 0x44, 0x64, 0x00, 0x63};
constexpr Header kReplyHeader{0xF0, 0x47, 0x00, 0x44, 0x67, 0x00, 0x47};
constexpr std::size_t kDeviceIdPosition = 2;
constexpr std::size_t kSlotPosition = Header().size();
// The header's 7 bytes, the slot and the end byte make 9; a store adds the favorite's bytes
// between the last two.
constexpr std::size_t kRequestLength = kSlotPosition + 2;
constexpr std::size_t kStoreLength = kRequestLength + Favorite().size();

/// Twice as long as the editor waits.
constexpr std::chrono::seconds kLateness(2);

// Obey looks the names up here. The help text lists them separately, so a new answer belongs in
// both places.
constexpr std::pair<std::string_view, Answer> kAnswerNames[] = {
    {"properly", Answer::Properly}, {"never", Answer::Never},          {"late", Answer::Late},
    {"twice", Answer::Twice},       {"short", Answer::Short},          {"long", Answer::Long},
    {"garbled", Answer::Garbled},   {"other-slot", Answer::OtherSlot}, {"noisily", Answer::Noisily},
    {"echo", Answer::Echo},
};

// The length is compared first, which keeps the reads after it within the message. The slot check
// makes the byte fit to index mSlots.
bool Matches(const Bytes& message, const Header& header, std::size_t length)
{
    return message.size() == length && std::equal(header.begin(), header.end(), message.begin()) &&
           message[kSlotPosition] < kSlotCount;
}

Bytes MakeReply(std::size_t slot, const Favorite& favorite)
{
    // Filling with the end byte leaves it in the last place, the only one not overwritten below.
    Bytes reply(kStoreLength, kSysExEnd);
    std::ranges::copy(kReplyHeader, reply.begin());
    reply[kSlotPosition] = static_cast<std::uint8_t>(slot);
    std::ranges::copy(favorite, reply.begin() + kSlotPosition + 1);
    return reply;
}

/// What arrives when somebody plays, and the arpeggiator's clock runs, during the transfer.
std::vector<Bytes> SurroundWithNoise(const Bytes& reply)
{
    const Bytes noteOn{0x90, 0x3C, 0x64};
    const Bytes noteOff{0x80, 0x3C, 0x00};
    const auto middle = reply.begin() + std::ssize(reply) / 2;
    return {noteOn, {kClock}, {reply.begin(), middle}, {kClock}, {middle, reply.end()}, {kClock}, noteOff};
}

} // namespace

const char* const Controller::kCommandHelp = R"(  show SLOT           print the RAM (0) or a favorite (1 to 8)
  answer properly     reply to a request as the controller does; the default
  answer never        stay silent
  answer late         reply after two seconds
  answer twice        reply, then send the next slot's contents as a second reply
  answer short        leave out the last value
  answer long         add a value
  answer garbled      reply with a wrong header
  answer other-slot   reply with the next slot
  answer noisily      play notes around the reply and send clock bytes inside it
  answer echo         send every message back as it came
)";

Controller::Controller(Transmitter transmit, std::ostream& log) : mTransmit(std::move(transmit)), mLog(log)
{
    for (std::size_t slot = 0; slot < kSlotCount; ++slot)
        mSlots[slot] = MakeFactoryFavorite(slot);
}

void Controller::Receive(std::span<const std::uint8_t> bytes)
{
    // Nothing is parsed in this mode, so an echoed store does not change a slot.
    if (mAnswer == Answer::Echo)
        return mTransmit({{bytes.begin(), bytes.end()}});

    for (const std::uint8_t byte : bytes) {
        // Real-time bytes may stand in the middle of a SysEx message and must not break it off.
        if (byte >= kClock)
            continue;
        // Any other status byte abandons an unfinished message; a start byte then begins a new
        // one. What has been gathered survives between calls, so a message may arrive in several
        // pieces.
        if (!Platform::IsMidiDataByte(byte) && byte != kSysExEnd)
            mSysEx.clear();
        // Whatever is longer than the longest message needs no keeping.
        if (byte == kSysExStart || (!mSysEx.empty() && mSysEx.size() <= kStoreLength))
            mSysEx.push_back(byte);
        // An overlong message has stopped growing at kStoreLength + 1 bytes, so it matches neither
        // length and is ignored. An end byte without a start hands over an empty message, with the
        // same outcome.
        if (byte == kSysExEnd) {
            HandleSysEx(mSysEx);
            mSysEx.clear();
        }
    }
}

void Controller::HandleSysEx(const Bytes& message)
{
    if (Matches(message, kStoreHeader, kStoreLength)) {
        const std::size_t slot = message[kSlotPosition];
        std::copy_n(message.begin() + kSlotPosition + 1, mSlots[slot].size(), mSlots[slot].begin());
        LogSlot("stored", slot);
    } else if (Matches(message, kRequestHeader, kRequestLength)) {
        const std::size_t slot = message[kSlotPosition];
        mLog << "requested " << slot << std::endl;
        if (mAnswer == Answer::Late)
            mLateReplies.emplace(Clock::now() + kLateness, slot);
        else if (mAnswer != Answer::Never)
            Reply(slot);
    } else {
        mLog << "ignored a message" << std::endl;
    }
}

void Controller::SendDueReplies()
{
    // The earliest reply comes first, and each leaves the queue before it is sent. Its contents
    // and shape are settled only now, so a store or a change of mode since the request shows in
    // it.
    while (!mLateReplies.empty() && mLateReplies.begin()->first <= Clock::now())
        Reply(mLateReplies.extract(mLateReplies.begin()).mapped());
}

void Controller::Reply(std::size_t slot)
{
    mTransmit(ComposeAnswer(slot));
    mLog << "answered " << slot << std::endl;
}

std::vector<Bytes> Controller::ComposeAnswer(std::size_t slot) const
{
    // Wraps among the favorites and never yields the RAM: with nine slots, 0 gives 1, 7 gives 8
    // and 8 gives 1.
    const std::size_t nextSlot = slot % (kSlotCount - 1) + 1;
    Bytes reply = MakeReply(slot, mSlots[slot]);
    switch (mAnswer) {
    case Answer::Twice:
        // The second reply carries the requested slot's number with the next slot's contents, so
        // only the values tell the two apart.
        return {reply, MakeReply(slot, mSlots[nextSlot])};
    case Answer::OtherSlot:
        return {MakeReply(nextSlot, mSlots[nextSlot])};
    case Answer::Noisily:
        return SurroundWithNoise(reply);
    case Answer::Short:
        // The last byte is the end byte, so the last value stands one before it.
        reply.erase(reply.end() - 2);
        break;
    case Answer::Long:
        reply.insert(reply.end() - 1, 0);
        break;
    case Answer::Garbled:
        ++reply[kDeviceIdPosition];
        break;
    default:
        break;
    }
    return {reply};
}

void Controller::Obey(const std::string& command)
{
    for (const auto& [name, answer] : kAnswerNames) {
        if (command == "answer " + std::string(name)) {
            mAnswer = answer;
            mLog << "answering " << name << std::endl;
            return;
        }
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (command == "show " + std::to_string(slot))
            return LogSlot("slot", slot);
    }
    mLog << "unknown command: " << command << std::endl;
}

void Controller::LogSlot(const char* event, std::size_t slot)
{
    // A stream of its own keeps the hexadecimal format and the fill out of mLog. The values go
    // through int because a byte would print as a character; 10 comes out as 0A.
    std::ostringstream line;
    line << event << ' ' << slot << ':' << std::hex << std::uppercase << std::setfill('0');
    for (const int value : mSlots[slot])
        line << ' ' << std::setw(2) << value;
    mLog << line.str() << std::endl;
}

} // namespace Simulator
