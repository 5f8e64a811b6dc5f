/*
 * Reaches MIDI devices through the ALSA sequencer, where each opened or published connection is a
 * port of one shared client. CreatePort makes the port and, given a device, subscribes it; the
 * returned object deletes it again and keeps the client alive meanwhile. Outgoing bytes become
 * sequencer events on the caller's thread and go straight to the kernel. Incoming events are read
 * by one background thread, matched to a receiver by destination port, decoded, and delivered once
 * the mutex is released.
 */
#include "platform/midi/MidiClient.h"
#include "platform/midi/MidiReceiverGate.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <thread>

namespace Platform {
namespace {

constexpr unsigned kReadable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
constexpr unsigned kWritable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

/// The largest queue the kernel grants, in events; a SysEx message takes one for every 28 bytes.
constexpr std::size_t kInputQueueSize = 2000;
/// Long messages leave in pieces of the size that the kernel uses itself.
constexpr std::size_t kSysExPieceSize = 256;
/// The most that one event decodes to: four controller messages for a parameter change.
constexpr std::size_t kDecodedEventSize = 12;

template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Sequencer = Owned<snd_seq_t, snd_seq_close>;
using Converter = Owned<snd_midi_event_t, snd_midi_event_free>;

Converter CreateConverter()
{
    snd_midi_event_t* converter = nullptr;
    if (snd_midi_event_new(kDecodedEventSize, &converter) < 0)
        return nullptr;
    // Makes the decoder write a status byte for each message instead of using running status; four
    // controller messages of 3 bytes then fill exactly the 12 of kDecodedEventSize.
    snd_midi_event_no_status(converter, 1);
    return Converter(converter);
}

/// One of the client's ports. Each opening gets its own, and deleting it ends the connection.
struct AlsaPort {
    snd_seq_addr_t address;
    MidiDirection direction;
    std::optional<snd_seq_addr_t> device; ///< None for a published port.
};

bool operator==(const snd_seq_addr_t& a, const snd_seq_addr_t& b)
{
    return a.client == b.client && a.port == b.port;
}

// A subscription runs from sender to destination, so an input has the device as its sender. The
// port's device must be set, as it is dereferenced either way.
void DescribeConnection(const AlsaPort& port, snd_seq_port_subscribe_t* connection)
{
    const bool isInput = port.direction == MidiDirection::Input;
    snd_seq_port_subscribe_set_sender(connection, isInput ? &*port.device : &port.address);
    snd_seq_port_subscribe_set_dest(connection, isInput ? &port.address : &*port.device);
}

class AlsaClient final : public MidiClient {
public:
    AlsaClient(Sequencer sequencer, Converter converter, int stopSignal, std::string name)
        : mSequencer(std::move(sequencer)),
          mConverter(std::move(converter)),
          mStopSignal(stopSignal),
          mName(std::move(name))
    {
        snd_seq_set_client_name(mSequencer.get(), mName.c_str());
        snd_seq_set_client_pool_input(mSequencer.get(), kInputQueueSize);

        pollfd events{};
        snd_seq_poll_descriptors(mSequencer.get(), &events, 1, POLLIN);
        // The thread starts last, once the name, the input pool and the descriptor are set up,
        // because it uses the handle from its first moment.
        mReader = std::thread([this, events] { ReadUntilStopped(events); });
    }

    // Nothing reads the counter back, so the signal stays raised and the reader sees it even if it
    // was busy at the time. The descriptor may close only after the join, since the thread polls
    // it until then.
    ~AlsaClient() override
    {
        eventfd_write(mStopSignal, 1);
        mReader.join();
        close(mStopSignal);
    }

    bool IsAlive() const override { return true; }

    MidiDeviceList ListDevices(MidiDirection direction) override
    {
        const std::scoped_lock lock(mMutex);
        snd_seq_client_info_t* client = nullptr;
        snd_seq_client_info_alloca(&client);
        // The query returns the client after the given number, so starting from the system client
        // leaves that one out.
        snd_seq_client_info_set_client(client, SND_SEQ_CLIENT_SYSTEM);

        MidiDeviceList list;
        int result = 0;
        while ((result = snd_seq_query_next_client(mSequencer.get(), client)) >= 0) {
            if (snd_seq_client_info_get_client(client) != snd_seq_client_id(mSequencer.get()))
                AppendDevices(client, direction, list.devices);
        }
        // The query ends with ENOENT when there are no more clients. After another error the
        // devices found so far are still returned, but not marked complete.
        list.complete = result == -ENOENT;
        return list;
    }

    std::unique_ptr<MidiInput> OpenInput(const MidiDevice& device, MidiReceiver& receiver) override
    {
        return CreateInput(&device, receiver);
    }

    std::unique_ptr<MidiOutput> OpenOutput(const MidiDevice& device) override { return CreateOutput(&device); }
    std::unique_ptr<MidiInput> PublishInput(MidiReceiver& receiver) override { return CreateInput(nullptr, receiver); }
    std::unique_ptr<MidiOutput> PublishOutput() override { return CreateOutput(nullptr); }

private:
    /// What inputs and outputs have in common: the port, and the client that it keeps alive.
    template <typename Interface>
    class Connection : public Interface {
    public:
        Connection(AlsaClient& client, const AlsaPort& port) : mClient(client.shared_from_this(), &client), mPort(port)
        {
        }
        ~Connection() override { mClient->DeletePort(mPort); }

        bool IsConnected() const override { return mClient->IsConnected(mPort); }

    protected:
        const std::shared_ptr<AlsaClient> mClient;
        const AlsaPort mPort;
    };

    class Output final : public Connection<MidiOutput> {
    public:
        using Connection::Connection;

        std::future<bool> Send(MidiBytes message) override
        {
            // The kernel takes a message at once, and reports success even when nobody is listening.
            std::promise<bool> sent;
            // The order of the tests matters: Write looks at the first byte, so an empty message
            // has to fail before it.
            sent.set_value(!message.empty() && IsConnected() && mClient->Write(mPort, message));
            return sent.get_future();
        }
    };

    struct Route {
        std::optional<snd_seq_addr_t> device;
        std::shared_ptr<MidiReceiverGate> gate;
    };

    void AppendDevices(snd_seq_client_info_t* client, MidiDirection direction, std::vector<MidiDevice>& devices)
    {
        const int clientId = snd_seq_client_info_get_client(client);
        snd_seq_port_info_t* port = nullptr;
        snd_seq_port_info_alloca(&port);
        snd_seq_port_info_set_client(port, clientId);
        snd_seq_port_info_set_port(port, -1);

        const unsigned wanted = direction == MidiDirection::Input ? kReadable : kWritable;
        bool isFirst = true;
        while (snd_seq_query_next_port(mSequencer.get(), port) >= 0) {
            // Passes a port that has both wanted flags and lacks NO_EXPORT: that flag is in the
            // mask but not in the expected value, so a port that sets it never compares equal.
            if ((snd_seq_port_info_get_capability(port) & (wanted | SND_SEQ_PORT_CAP_NO_EXPORT)) != wanted)
                continue;
            // The first match goes by the client's name and later ones by their port's name.
            // Client 20 with matching ports 0 and 1 gives the addresses 20:0 and 20:1, the form
            // that Connect parses.
            devices.push_back({isFirst ? snd_seq_client_info_get_name(client) : snd_seq_port_info_get_name(port),
                               std::to_string(clientId) + ':' + std::to_string(snd_seq_port_info_get_port(port))});
            isFirst = false;
        }
    }

    std::unique_ptr<MidiInput> CreateInput(const MidiDevice* device, MidiReceiver& receiver)
    {
        // Held until the route is in place, because ReadEvent drops events for a port without one
        // and the port can receive as soon as it is connected.
        const std::scoped_lock lock(mMutex);
        const auto port = CreatePort(MidiDirection::Input, device);
        if (!port)
            return nullptr;
        mRoutes[port->address.port] = {port->device, std::make_shared<MidiReceiverGate>(receiver)};
        return std::make_unique<Connection<MidiInput>>(*this, *port);
    }

    std::unique_ptr<MidiOutput> CreateOutput(const MidiDevice* device)
    {
        const std::scoped_lock lock(mMutex);
        const auto port = CreatePort(MidiDirection::Output, device);
        return port ? std::make_unique<Output>(*this, *port) : nullptr;
    }

    /// Makes a port that is connected to `device` and hidden from other programs, or without one a published port.
    std::optional<AlsaPort> CreatePort(MidiDirection direction, const MidiDevice* device)
    {
        // Access is seen from the other side: an input is a port that others write to.
        const unsigned access = direction == MidiDirection::Input ? kWritable : kReadable;
        const int number = snd_seq_create_simple_port(mSequencer.get(), mName.c_str(),
                                                      access | (device ? SND_SEQ_PORT_CAP_NO_EXPORT : 0),
                                                      SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (number < 0)
            return std::nullopt;

        const auto clientId = static_cast<unsigned char>(snd_seq_client_id(mSequencer.get()));
        AlsaPort port{{clientId, static_cast<unsigned char>(number)}, direction, std::nullopt};
        if (!device || Connect(port, *device))
            return port;
        snd_seq_delete_simple_port(mSequencer.get(), number);
        return std::nullopt;
    }

    bool Connect(AlsaPort& port, const MidiDevice& device)
    {
        if (snd_seq_parse_address(nullptr, &port.device.emplace(), device.address.c_str()) < 0)
            return false;
        snd_seq_port_subscribe_t* connection = nullptr;
        snd_seq_port_subscribe_alloca(&connection);
        DescribeConnection(port, connection);
        return snd_seq_subscribe_port(mSequencer.get(), connection) >= 0;
    }

    // Only inputs have a route. Removing it under the lock makes the reader drop whatever is still
    // queued for the port; a delivery already under way holds its own reference to the gate, which
    // is closed once the mutex is free.
    void DeletePort(const AlsaPort& port)
    {
        std::unique_lock lock(mMutex);
        const auto route = mRoutes.extract(port.address.port);
        snd_seq_delete_simple_port(mSequencer.get(), port.address.port);
        lock.unlock();

        if (route)
            route.mapped().gate->Close();
    }

    // Asks for the first subscriber at the port, which fails if there is none. For an input that
    // is whoever writes to it, for an output whoever reads from it.
    bool IsConnected(const AlsaPort& port)
    {
        const std::scoped_lock lock(mMutex);
        snd_seq_query_subscribe_t* query = nullptr;
        snd_seq_query_subscribe_alloca(&query);
        snd_seq_query_subscribe_set_root(query, &port.address);
        snd_seq_query_subscribe_set_type(query, port.direction == MidiDirection::Input ? SND_SEQ_QUERY_SUBS_WRITE
                                                                                       : SND_SEQ_QUERY_SUBS_READ);
        return snd_seq_query_port_subscribers(mSequencer.get(), query) >= 0;
    }

    bool Write(const AlsaPort& port, MidiBytes message)
    {
        const std::scoped_lock lock(mMutex);
        snd_seq_event_t event{};
        if (!BeginsSysExPiece(message.front())) {
            // Drops what an earlier incomplete message may have left in the encoder. If these
            // bytes make no whole message either, the event type is NONE and the send fails.
            snd_midi_event_reset_encode(mConverter.get());
            snd_midi_event_encode(mConverter.get(), message.data(), std::ssize(message), &event);
            return event.type != SND_SEQ_EVENT_NONE && WriteEvent(port, event);
        }
        // 600 bytes leave as pieces of 256, 256 and 88. When one is refused the rest are not sent,
        // though the earlier ones have already gone out.
        while (!message.empty()) {
            const std::size_t size = std::min(message.size(), kSysExPieceSize);
            snd_seq_ev_set_sysex(&event, static_cast<unsigned>(size), const_cast<std::uint8_t*>(message.data()));
            if (!WriteEvent(port, event))
                return false;
            message = message.subspan(size);
        }
        return true;
    }

    bool WriteEvent(const AlsaPort& port, snd_seq_event_t& event)
    {
        snd_seq_ev_set_source(&event, port.address.port);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        return snd_seq_event_output_direct(mSequencer.get(), &event) >= 0;
    }

    void ReadUntilStopped(pollfd events)
    {
        std::array sources{events, pollfd{mStopSignal, POLLIN, 0}};
        const pollfd& stop = sources.back();
        while (stop.revents == 0) {
            if (poll(sources.data(), sources.size(), -1) > 0) {
                // The library fetches several events at a time, and poll does not see those it has
                // buffered, so all must be read before waiting again.
                while (ReadEvent()) {
                }
            }
        }
    }

    /// False when no event is waiting.
    bool ReadEvent()
    {
        std::unique_lock lock(mMutex);
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(mSequencer.get(), &event);
        // The input queue overran and events were dropped. The error does not tell for which port,
        // so each receiver is told, from a copy of the routes because the mutex is not held during
        // the calls.
        if (result == -ENOSPC) {
            const auto routes = mRoutes;
            lock.unlock();
            for (const auto& [number, route] : routes)
                route.gate->ReportLoss();
            return true;
        }
        if (result < 0)
            return false;

        // Port numbers are reused, so a waiting event may stem from the device of an earlier opening.
        const auto route = mRoutes.find(event->dest.port);
        // A published port has no device, so its events are compared with their own source and
        // pass. If port 1 was opened for 20:0 and then again for 24:0, a late event from 20:0 is
        // dropped here.
        if (route == mRoutes.end() || !(route->second.device.value_or(event->source) == event->source))
            return true;

        // Copying the gate and decoding both need the lock: Close may remove the route, and the
        // converter is shared with Write.
        const auto gate = route->second.gate;
        const std::vector<std::uint8_t> bytes = Decode(*event);
        lock.unlock();
        gate->Deliver(bytes);
        return true;
    }

    /// Empty for the sequencer's own events.
    std::vector<std::uint8_t> Decode(const snd_seq_event_t& event)
    {
        // A SysEx event brings its own length; others fit the fixed size. A negative length, as
        // for events without a MIDI form, becomes an empty result.
        std::vector<std::uint8_t> bytes(event.type == SND_SEQ_EVENT_SYSEX ? event.data.ext.len : kDecodedEventSize);
        const auto length = snd_midi_event_decode(mConverter.get(), bytes.data(), std::ssize(bytes), &event);
        bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        return bytes;
    }

    std::mutex mMutex; ///< Guards the sequencer, the converter and the routes; never held while a receiver runs.
    const Sequencer mSequencer;
    const Converter mConverter;
    const int mStopSignal;
    const std::string mName;
    std::map<int, Route> mRoutes; ///< By the number of the input's port.
    std::thread mReader;
};

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

std::shared_ptr<MidiClient> OpenAlsaClient(const std::string& name)
{
    snd_lib_error_set_handler(IgnoreAlsaMessage);

    snd_seq_t* handle = nullptr;
    // Non-blocking mode is what lets ReadEvent return when nothing is waiting, instead of sleeping
    // with the mutex held.
    if (snd_seq_open(&handle, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return nullptr;
    Sequencer sequencer(handle);

    Converter converter = CreateConverter();
    // Minus one stands for a missing converter too, so one test covers both failures.
    const int stopSignal = converter ? eventfd(0, EFD_CLOEXEC) : -1;
    if (stopSignal < 0)
        return nullptr;
    return std::make_shared<AlsaClient>(std::move(sequencer), std::move(converter), stopSignal, name);
}

} // namespace Platform
