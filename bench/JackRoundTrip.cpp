/*
 * Fetches one favorite from the controller through a bare JACK client. Receive connects the ports,
 * fills in the request and raises two flags; JACK then calls Process on its own thread in each
 * cycle, which sends the request, gathers the reply and wakes the waiting caller through a
 * semaphore. The flags decide which thread may touch the shared buffers, so the order in which
 * they are set matters. One transfer runs at a time.
 */
#include "JackRoundTrip.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <array>
#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bench {
namespace {

constexpr std::string_view kDeviceName = "Yorvo Lumet";
constexpr std::size_t kReplySize = 79;
constexpr std::uint8_t kSysExEnd = 0xF7;
constexpr auto kReplyLimit = std::chrono::seconds(1);

/// The name of the device's port that sends (`JackPortIsOutput`) or receives.
std::string FindDevicePort(jack_client_t* client, unsigned long flow)
{
    // JACK returns a null-terminated array that the caller must free, or null when no port
    // matches. The loop below accepts both.
    const std::unique_ptr<const char*, decltype(&jack_free)> names(
        jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flow), jack_free);
    for (const char** name = names.get(); name && *name; ++name) {
        const std::string port = *name;
        if (port.find(kDeviceName) != std::string::npos && !jack_port_is_mine(client, jack_port_by_name(client, *name)))
            return port;
    }
    throw std::runtime_error("JACK lists no port of the controller");
}

} // namespace

struct JackRoundTrip::State {
    jack_client_t* client = nullptr;
    jack_port_t* input = nullptr;
    jack_port_t* output = nullptr;

    // Between the caller and the process callback.
    std::array<std::uint8_t, 9> request{0xF0, 0x47, 0x7F, 0x44, 0x66, 0x00, 0x01, 0x00, kSysExEnd};
    // Cleared by the exchange in Process, which comes last in its condition: the flag stays up
    // through cycles without both connections, and the request goes out once.
    std::atomic<bool> isRequestDue = false;
    std::vector<std::uint8_t> reply; ///< Only the callback touches it while a request is due or under way.
    std::atomic<bool> isAwaitingReply = false;
    std::binary_semaphore replied{0};

    void Process(jack_nframes_t frames)
    {
        void* out = jack_port_get_buffer(output, frames);
        // JACK keeps the last cycle's events in an output buffer, so it has to be cleared in each
        // cycle, even when nothing is sent.
        jack_midi_clear_buffer(out);
        // A connection takes effect some cycles after it is made, and a request sent before it would be lost, or its
        // reply. The ports connect to nothing but the controller.
        if (isRequestDue && jack_port_connected(output) > 0 && jack_port_connected(input) > 0 &&
            isRequestDue.exchange(false))
            jack_midi_event_write(out, 0, request.data(), request.size());

        void* in = jack_port_get_buffer(input, frames);
        jack_midi_event_t event;
        for (std::uint32_t index = 0; jack_midi_event_get(&event, in, index) == 0; ++index) {
            // Messages that arrive outside a transfer are read and dropped.
            if (!isAwaitingReply)
                continue;
            // A reply may come in several events. Pieces of 40 and 39 bytes, say, are joined, and
            // only the second ends with the end mark and completes it.
            reply.insert(reply.end(), event.buffer, event.buffer + event.size);
            if (reply.back() == kSysExEnd) {
                // Lowered before the release, so that no later event changes the reply while the
                // caller reads it.
                isAwaitingReply = false;
                replied.release();
            }
        }
    }
};

JackRoundTrip::JackRoundTrip() : mState(std::make_unique<State>())
{
    State& state = *mState;
    // Without a running server this fails instead of starting one.
    state.client = jack_client_open("lumet-bench", JackNoStartServer, nullptr);
    if (!state.client)
        throw std::runtime_error("No JACK server runs");
    state.input = jack_port_register(state.client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    state.output = jack_port_register(state.client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(
        state.client,
        [](jack_nframes_t frames, void* self) {
            static_cast<State*>(self)->Process(frames);
            return 0;
        },
        &state);
    if (!state.input || !state.output || jack_activate(state.client) != 0)
        throw std::runtime_error("Cannot set up the JACK client");
}

JackRoundTrip::~JackRoundTrip()
{
    // Closing the client ends the callbacks while the State they use still exists. The member is
    // destroyed only after this body.
    jack_client_close(mState->client);
}

void JackRoundTrip::Receive(std::uint8_t slot)
{
    State& state = *mState;
    const std::string deviceInput = FindDevicePort(state.client, JackPortIsInput);
    const std::string deviceOutput = FindDevicePort(state.client, JackPortIsOutput);
    if (jack_connect(state.client, jack_port_name(state.output), deviceInput.c_str()) != 0 ||
        jack_connect(state.client, deviceOutput.c_str(), jack_port_name(state.input)) != 0)
        throw std::runtime_error("Cannot connect to the controller");

    state.reply.clear();
    // Fills the place before the end mark: slot 3 makes the request end in 0x01, 0x03, 0xF7.
    state.request[7] = slot;
    state.isAwaitingReply = true;
    // Raised last, because from here on the callback may send, and a reply that came before
    // isAwaitingReply was up would be dropped.
    state.isRequestDue = true;
    // The limit also covers the cycles until the connections take effect.
    const bool replied = state.replied.try_acquire_for(kReplyLimit);
    // After a timeout this withdraws a request that was never sent.
    state.isRequestDue = false;
    state.isAwaitingReply = false;

    // Disconnects before the result is checked, so a missing or wrong reply leaves no connection
    // behind either.
    jack_port_disconnect(state.client, state.output);
    jack_port_disconnect(state.client, state.input);
    if (!replied)
        throw std::runtime_error("The controller did not reply");
    if (state.reply.size() != kReplySize)
        throw std::runtime_error("The controller's reply is no favorite");
}

} // namespace Bench
