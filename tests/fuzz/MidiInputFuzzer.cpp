// Any bytes from the controller, cut into pieces as a driver delivers them. The input port must hand on exactly the
// messages that the stream holds, and a receive must take the values of the first favorite reply among them.
//
// The first byte of an input gives the length of the pieces (its low seven bits, plus one) and, in its high bit,
// whether the driver reports lost bytes after each piece. The rest is the stream.

#include "engine/MidiManager.h"
#include "fuzz/FuzzedEngine.h"
#include "support/midi/FakeMidiDriver.h"
#include "support/midi/MidiRecorder.h"

#include <optional>

using namespace Kio;
using namespace Testing;

namespace {

constexpr std::uint8_t kSlot = 3;
constexpr std::uint8_t kPieceLengthBits = 0x7F;
constexpr std::uint8_t kLossBit = 0x80;
constexpr std::size_t kReplyHeaderSize = 8; // Start byte, maker, device, model, command, two further bytes, slot.

/// Ends every stream: no message of the stream can be under way after it.
const Bytes kEndMark{0xF0, 0x7D, 0x46, 0x55, 0x5A, 0x5A, 0xF7};

struct Stream {
    std::vector<Bytes> pieces;
    bool reportsLoss = false;
};

Stream ReadStream(std::span<const std::uint8_t> input)
{
    Stream stream;
    if (input.empty())
        return stream;
    const std::size_t pieceLength = (input.front() & kPieceLengthBits) + 1u;
    stream.reportsLoss = (input.front() & kLossBit) != 0;
    for (auto rest = input.subspan(1); !rest.empty(); rest = rest.subspan(std::min(pieceLength, rest.size())))
        stream.pieces.emplace_back(rest.begin(), rest.begin() + std::min(pieceLength, rest.size()));
    return stream;
}

/// What an input port should report for a stream, worked out from the MIDI standard alone: whole messages, real-time
/// bytes taken out of the middle of others, running status followed, and nothing of a message that is broken off.
/// Of a system message only its status byte is reported.
class ExpectedMessages {
public:
    explicit ExpectedMessages(const Stream& stream)
    {
        for (const Bytes& piece : stream.pieces) {
            for (const std::uint8_t byte : piece)
                Read(byte);
            if (stream.reportsLoss)
                BreakOff();
        }
    }

    const std::vector<Bytes>& GetAll() const { return mMessages; }

    std::optional<Bytes> FirstFavoriteReply() const
    {
        const Bytes header{0xF0, 0x47, 0x00, 0x44, 0x67, 0x00, 0x47};
        for (const Bytes& message : mMessages) {
            if (message.size() == kReplyHeaderSize + ParameterMap::kValueByteCount + 1 &&
                std::equal(header.begin(), header.end(), message.begin()))
                return message;
        }
        return std::nullopt;
    }

private:
    static std::size_t DataBytesOf(std::uint8_t status)
    {
        if (status >= 0xC0 && status < 0xE0)
            return 1;
        if (status < 0xF0 || status == 0xF2)
            return 2;
        return status == 0xF1 || status == 0xF3 ? 1 : 0;
    }

    void Read(std::uint8_t byte)
    {
        const bool isStatus = byte >= 0x80;
        if (byte >= 0xF8) {
            mMessages.push_back({byte});
        } else if (mSysEx && (!isStatus || byte == 0xF7)) {
            mSysEx->push_back(byte);
            if (byte == 0xF7)
                mMessages.push_back(*std::exchange(mSysEx, std::nullopt));
        } else if (isStatus) {
            BreakOff();
            if (byte == 0xF0)
                mSysEx = Bytes{byte};
            else if (byte != 0xF7)
                Begin(byte);
        } else if (mStatus) {
            mData.push_back(byte);
            if (mData.size() == DataBytesOf(mStatus))
                Complete();
        }
    }

    void Begin(std::uint8_t status)
    {
        mStatus = status;
        mData.clear();
        if (DataBytesOf(status) == 0)
            Complete();
    }

    void Complete()
    {
        const bool isChannelMessage = mStatus < 0xF0;
        Bytes message{mStatus};
        if (isChannelMessage)
            message.insert(message.end(), mData.begin(), mData.end());
        mMessages.push_back(message);
        mData.clear();
        if (!isChannelMessage)
            mStatus = 0;
    }

    void BreakOff()
    {
        mSysEx.reset();
        mStatus = 0;
        mData.clear();
    }

    std::vector<Bytes> mMessages;
    std::optional<Bytes> mSysEx;
    std::uint8_t mStatus = 0; ///< The running status; 0 for none.
    Bytes mData;
};

/// The controller on a fake driver, and the engine that a receive writes into.
class Session {
public:
    Session() : mController(mDriver.PlugIn("Yorvo Lumet", [this](const Bytes& message) { Respond(message); })) {}

    /// What arrives from the controller through an input port of its own, up to the last of `endMarks` end marks.
    std::vector<Bytes> Capture(const Stream& stream, std::size_t endMarks)
    {
        const auto input = mRecorder.OpenInput(L"Yorvo Lumet");
        Emit(stream);
        std::vector<Bytes> messages;
        while (endMarks > 0) {
            messages.push_back(mRecorder.Take());
            endMarks -= messages.back() == kEndMark;
        }
        mDriver.Drain();
        return messages;
    }

    /// Receives a favorite while the controller answers the request with `stream`.
    Result Receive(const Stream& stream)
    {
        {
            const std::scoped_lock lock(mMutex);
            mAnswer = stream;
        }
        const Result received = mManager->GetPresetFromMidiDevice(kSlot);
        // The rest of the answer must not reach the next input.
        mDriver.Drain();
        return received;
    }

    const FuzzedEngine& GetEngine() const { return mEngine; }

private:
    void Respond(const Bytes& message)
    {
        const Bytes request{0xF0, 0x47, 0x7F, 0x44, 0x66, 0x00, 0x01, kSlot, 0xF7};
        const std::scoped_lock lock(mMutex);
        if (message == request)
            Emit(mAnswer);
    }

    void Emit(const Stream& stream)
    {
        for (const Bytes& piece : stream.pieces) {
            mDriver.Emit(mController, piece);
            if (stream.reportsLoss)
                mDriver.EmitLoss(mController);
        }
    }

    FakeMidiDriver mDriver;
    const FakeMidiDriver::DeviceId mController;
    std::mutex mMutex;
    Stream mAnswer;
    const FuzzedEngine mEngine;
    const RCPtr<LMidiManager> mManager = LMidiManager::Create();
    MidiRecorder mRecorder;
};

Bytes MakeReply(std::uint8_t firstValue)
{
    Bytes reply{0xF0, 0x47, 0x00, 0x44, 0x67, 0x00, 0x47, kSlot};
    for (std::size_t value = 0; value < ParameterMap::kValueByteCount; ++value)
        reply.push_back(static_cast<std::uint8_t>((firstValue + value) % 0x80));
    reply.push_back(0xF7);
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Session session;
    Stream stream = ReadStream({data, size});
    // The end mark is the last message of every stream, whatever the stream holds before it.
    stream.pieces.push_back(kEndMark);
    const std::vector<Bytes> expected = ExpectedMessages(stream).GetAll();
    Require(session.Capture(stream, std::ranges::count(expected, kEndMark)) == expected,
            "The input port reports each whole message of the stream, and nothing else");
    stream.pieces.pop_back();

    // Without a SysEx message in the stream the receive has nothing to tell apart, and it is the slow half.
    const auto holdsSysEx = [](const Bytes& piece) { return std::ranges::find(piece, 0xF0) != piece.end(); };
    if (std::ranges::none_of(stream.pieces, holdsSysEx))
        return 0;

    // A proper reply after the stream ends every receive, so that none has to wait for the time-out.
    stream.pieces.push_back(MakeReply(0x11));
    const Bytes reply = *ExpectedMessages(stream).FirstFavoriteReply();
    session.GetEngine().SetFavorite(Bytes(ParameterMap::kValueByteCount, 0x55));
    Require(session.Receive(stream) == S_OK, "A receive succeeds with a reply among other messages");
    Require(session.GetEngine().GetFavorite() == Bytes(reply.begin() + kReplyHeaderSize, reply.end() - 1),
            "A receive takes the values of the first favorite reply");

    FuzzedEngine::DropNotifications();
    return 0;
}
