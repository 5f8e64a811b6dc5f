#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace Bench {

/// The least that receiving a favorite takes over JACK: one client of its own, and for each transfer a connection both
/// ways to the controller, the request, the reply and the disconnection.
class JackRoundTrip {
public:
    /// Opens a client of the running server. Throws when there is none.
    JackRoundTrip();
    ~JackRoundTrip();

    JackRoundTrip(const JackRoundTrip&) = delete;
    JackRoundTrip& operator=(const JackRoundTrip&) = delete;

    /// One transfer of the slot. Throws when the controller cannot be reached or gives no reply of a favorite.
    void Receive(std::uint8_t slot);

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace Bench
