#pragma once

#include "simulator/Favorite.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Simulator {

using Bytes = std::vector<std::uint8_t>;

/// How the controller answers a request for a favorite. All but the first are faults that an editor must cope with.
enum class Answer { Properly, Never, Late, Twice, Short, Long, Garbled, OtherSlot, Noisily, Echo };

/// The controller's memory and its side of the protocol. It deliberately shares no message code with the editor, so
/// that the two cannot agree on a mistake.
class Controller {
public:
    using Clock = std::chrono::steady_clock;
    /// Sends messages, or pieces of one, and returns when they have left.
    using Transmitter = std::function<void(const std::vector<Bytes>&)>;

    /// Writes a line to `log` for each command and each transfer.
    Controller(Transmitter transmit, std::ostream& log);

    /// Takes the next stretch of the computer's byte stream.
    void Receive(std::span<const std::uint8_t> bytes);
    /// Carries out one line of `kCommandHelp`.
    void Obey(const std::string& command);
    /// Sends the late replies whose time has come.
    void SendDueReplies();

    static const char* const kCommandHelp;

private:
    void HandleSysEx(const Bytes& message);
    void Reply(std::size_t slot);
    std::vector<Bytes> ComposeAnswer(std::size_t slot) const;
    void LogSlot(const char* event, std::size_t slot);

    Transmitter mTransmit;
    std::ostream& mLog;
    std::array<Favorite, kSlotCount> mSlots;
    Answer mAnswer = Answer::Properly;
    Bytes mSysEx; ///< The message under way; empty between messages.
    std::multimap<Clock::time_point, std::size_t> mLateReplies;
};

} // namespace Simulator
