/*
 * Offers MIDI ports on a running JACK server. The server's process callback walks the port list
 * each cycle, tracks connections, copies input into a reserved buffer and writes queued output,
 * then wakes the dispatcher thread, which hands bytes to receivers and fulfils the futures of
 * sends. These threads and the callers share the port list under one mutex, released while a
 * receiver runs or the library makes a connection. Ports are reused or left idle after closing and
 * not erased before the client goes, so references to them stay valid.
 */
#include "platform/midi/MidiClient.h"
#include "platform/midi/MidiReceiverGate.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <thread>
#include <utility>

namespace Platform {
namespace {

/// What an input can hold between two runs of the dispatcher; twice a port's buffer.
constexpr std::size_t kReceivedCapacity = 64 * 1024;
/// A connection shows in the cycle after it was made. One that has not after this many was undone meanwhile.
constexpr int kMaxCyclesToConnect = 200;

// A message and the promise of its result. It goes from Queued to Written in one cycle and to Sent
// in a later one, or else to Failed; the dispatcher then reports it and removes it.
struct Outgoing {
    enum class State { Queued, Written, Sent, Failed };

    std::vector<std::uint8_t> bytes;
    std::promise<bool> result;
    State state = State::Queued;

    bool IsFinished() const { return state == State::Sent || state == State::Failed; }
};

/// One of the client's ports. A closed one waits for the next opening: registering is slow, and unregistering can
/// crash the library's notification thread, which walks the client's ports without a lock.
struct Port {
    // Opening takes a port from Reserved to Connecting or Published; the process cycle moves a
    // connecting one on to Connected or Lost. Closing returns it to Reserved and, unless it was
    // published or the server is gone, to Free. Lost is final until then.
    enum class State { Free, Reserved, Connecting, Connected, Lost, Published };

    jack_port_t* handle = nullptr;
    MidiDirection direction = MidiDirection::Input;
    State state = State::Reserved;
    std::string device;
    int cyclesConnecting = 0;

    std::shared_ptr<MidiReceiverGate> gate;
    std::vector<std::uint8_t> received;
    bool overflowed = false;

    std::deque<Outgoing> outgoing;

    bool IsCarrying() const { return state == State::Connected || state == State::Published; }
    bool IsOpen() const { return IsCarrying() || state == State::Connecting; }

    // Looks only at the oldest message, since results are reported in the order of sending.
    bool NeedsDispatch() const
    {
        return !received.empty() || overflowed || (!outgoing.empty() && outgoing.front().IsFinished());
    }

    // The following run on the server's schedule, once a cycle: they neither allocate nor call out.

    void FollowConnection()
    {
        // The counter is raised before the comparison, so 200 cycles without the connection are
        // tolerated and the 201st gives the port up.
        if (state == State::Connecting && jack_port_connected_to(handle, device.c_str()))
            state = State::Connected;
        else if ((state == State::Connecting && ++cyclesConnecting > kMaxCyclesToConnect) ||
                 (state == State::Connected && jack_port_connected(handle) == 0))
            state = State::Lost;
    }

    void ReadEvents(void* buffer)
    {
        jack_midi_event_t event;
        for (std::uint32_t i = 0; IsCarrying() && i < jack_midi_get_event_count(buffer); ++i) {
            // Growing past the reserved capacity would allocate on the server's thread. With 65536
            // bytes reserved and 65530 in use, 3 more fit but 8 do not. After one event is lost
            // the following ones are dropped too, so the gap lies at the end of what was stored.
            overflowed = overflowed || jack_midi_event_get(&event, buffer, i) != 0 ||
                         received.size() + event.size > received.capacity();
            if (!overflowed)
                received.insert(received.end(), event.buffer, event.buffer + event.size);
        }
    }

    void WriteEvents(void* buffer, bool mayWrite)
    {
        // JACK requires an output buffer to be cleared in each cycle before writing, so this
        // happens even with nothing to send.
        jack_midi_clear_buffer(buffer);
        for (Outgoing& message : outgoing) {
            if (message.state == Outgoing::State::Written) {
                // Only now has every reader had its turn, so that disconnecting cannot lose the message.
                message.state = Outgoing::State::Sent;
            } else if (message.state == Outgoing::State::Queued) {
                // Stopping at the first message that must wait keeps the order; a later, shorter
                // one cannot overtake it.
                if (!mayWrite || !WriteEvent(buffer, message))
                    return;
            }
        }
    }

    /// False when the message has to wait for the next cycle.
    bool WriteEvent(void* buffer, Outgoing& message)
    {
        const bool isHeard = IsCarrying() && jack_port_connected(handle) > 0;
        const bool fits = message.bytes.size() <= jack_midi_max_event_size(buffer);
        // A message too big for the space left waits for a cycle in which the buffer is still
        // empty. If it does not fit even then it fails, as it does when nobody is connected.
        if (isHeard && !fits && jack_midi_get_event_count(buffer) > 0)
            return false;

        const bool written =
            isHeard && fits && jack_midi_event_write(buffer, 0, message.bytes.data(), message.bytes.size()) == 0;
        message.state = written ? Outgoing::State::Written : Outgoing::State::Failed;
        return true;
    }

    void FailOutgoing()
    {
        // A message that was Sent but not yet reported still counts as a success. Clearing the
        // queue afterwards ensures that no promise is fulfilled twice.
        for (Outgoing& message : outgoing)
            message.result.set_value(message.state == Outgoing::State::Sent);
        outgoing.clear();
    }
};

/// Clients that are past use and not closed yet.
std::atomic<int>& RetiredClientCount()
{
    static std::atomic<int> count = 0;
    return count;
}

/// The server's thread only moves bytes between the ports and their queues. A thread of the client's own, the
/// dispatcher, calls the receivers and reports the results of sends, so that neither can hold up the user's audio.
class JackClient final : public MidiClient {
public:
    // The dispatcher starts before the constructor body, which works because it is declared last
    // and finds the other members ready. Callbacks have to be set before activation. A failed
    // activation leaves a retired client, which OpenJackClient recognizes by IsAlive.
    JackClient(jack_client_t* handle, std::string name)
        : mHandle(handle), mName(std::move(name)), mDispatcher([this] { DispatchUntilClosed(); })
    {
        jack_set_process_callback(
            mHandle,
            [](jack_nframes_t frames, void* self) {
                static_cast<JackClient*>(self)->ProcessCycle(frames);
                return 0;
            },
            this);
        jack_on_shutdown(
            mHandle, [](void* self) { static_cast<JackClient*>(self)->Retire(); }, this);
        if (jack_activate(mHandle) != 0)
            Retire();
    }

    // Retiring ends the dispatcher's loop so that it can be joined. Closing the handle then stops
    // the callbacks while the members still exist, and only after that may the count drop, because
    // it keeps OpenJackClient from opening in between.
    ~JackClient() override
    {
        Retire();
        mDispatcher.join();
        jack_client_close(mHandle);
        --RetiredClientCount();
    }

    bool IsAlive() const override { return mIsAlive; }

    MidiDeviceList ListDevices(MidiDirection direction) override
    {
        if (!mIsAlive)
            return {};

        const auto flow = direction == MidiDirection::Input ? JackPortIsOutput : JackPortIsInput;
        const std::unique_ptr<const char*, decltype(&jack_free)> names(
            jack_get_ports(mHandle, nullptr, JACK_DEFAULT_MIDI_TYPE, flow), jack_free);

        MidiDeviceList list;
        for (const char** name = names.get(); name && *name; ++name) {
            const jack_port_t* port = jack_port_by_name(mHandle, *name);
            if (port && !jack_port_is_mine(mHandle, port))
                list.devices.push_back({jack_port_short_name(port), *name});
        }
        return list;
    }

    std::unique_ptr<MidiInput> OpenInput(const MidiDevice& device, MidiReceiver& receiver) override
    {
        return Wrap<Connection<MidiInput>>(Connect(MidiDirection::Input, device, &receiver));
    }

    std::unique_ptr<MidiOutput> OpenOutput(const MidiDevice& device) override
    {
        return Wrap<Output>(Connect(MidiDirection::Output, device, nullptr));
    }

    std::unique_ptr<MidiInput> PublishInput(MidiReceiver& receiver) override
    {
        return Wrap<Connection<MidiInput>>(Publish(MidiDirection::Input, &receiver));
    }

    std::unique_ptr<MidiOutput> PublishOutput() override
    {
        return Wrap<Output>(Publish(MidiDirection::Output, nullptr));
    }

private:
    /// What inputs and outputs have in common: the port, and the client that it keeps alive.
    template <typename Interface>
    class Connection : public Interface {
    public:
        Connection(JackClient& client, Port& port) : mClient(client.shared_from_this(), &client), mPort(port) {}
        ~Connection() override { mClient->Close(mPort); }

        bool IsConnected() const override { return mClient->IsConnected(mPort); }

    protected:
        const std::shared_ptr<JackClient> mClient;
        Port& mPort;
    };

    class Output final : public Connection<MidiOutput> {
    public:
        using Connection::Connection;

        std::future<bool> Send(MidiBytes message) override { return mClient->Queue(mPort, message); }
    };

    template <typename T>
    std::unique_ptr<T> Wrap(Port* port)
    {
        return port ? std::make_unique<T>(*this, *port) : nullptr;
    }

    Port* Connect(MidiDirection direction, const MidiDevice& device, MidiReceiver* receiver)
    {
        Port* const port = mIsAlive ? Reserve(direction) : nullptr;
        if (!port)
            return nullptr;

        const char* const own = jack_port_name(port->handle);
        const char* const other = device.address.c_str();
        const int result =
            direction == MidiDirection::Input ? jack_connect(mHandle, other, own) : jack_connect(mHandle, own, other);
        // EEXIST means that the connection is already there, which is as good as success. After
        // any other error the port is closed again, with no receiver attached yet.
        if (result != 0 && result != EEXIST) {
            Close(*port);
            return nullptr;
        }
        return Open(*port, Port::State::Connecting, device.address, receiver);
    }

    Port* Publish(MidiDirection direction, MidiReceiver* receiver)
    {
        // Registers a new port each time, since it must bear the client's name; Reserve would hand
        // out one with a numbered name.
        Port* const port = mIsAlive ? Register(direction, mName) : nullptr;
        return port ? Open(*port, Port::State::Published, {}, receiver) : nullptr;
    }

    Port* Reserve(MidiDirection direction)
    {
        std::unique_lock lock(mMutex);
        for (Port& port : mPorts) {
            if (port.state == Port::State::Free && port.direction == direction) {
                // Marked under the lock, so that two openings at once cannot pick the same port.
                port.state = Port::State::Reserved;
                return &port;
            }
        }
        const std::string name = (direction == MidiDirection::Input ? "in " : "out ") + std::to_string(++mPortsNamed);
        lock.unlock();
        return Register(direction, name);
    }

    Port* Register(MidiDirection direction, const std::string& name)
    {
        const bool isInput = direction == MidiDirection::Input;
        // The node is built in a list of its own so that the allocations and the registration
        // happen without the lock. It must have its handle before it joins mPorts, as ProcessCycle
        // asks for the buffer of each port there; splicing allocates nothing and keeps its
        // address.
        std::list<Port> added(1);
        Port& port = added.front();
        port.direction = direction;
        port.received.reserve(isInput ? kReceivedCapacity : 0);
        port.handle = jack_port_register(mHandle, name.c_str(), JACK_DEFAULT_MIDI_TYPE,
                                         isInput ? JackPortIsInput : JackPortIsOutput, 0);
        if (!port.handle)
            return nullptr;

        const std::scoped_lock lock(mMutex);
        mPorts.splice(mPorts.end(), added);
        return &port;
    }

    // Sets everything in one locked step, so the process cycle never meets a new state with an old
    // device or count.
    Port* Open(Port& port, Port::State state, std::string device, MidiReceiver* receiver)
    {
        auto gate = receiver ? std::make_shared<MidiReceiverGate>(*receiver) : nullptr;
        const std::scoped_lock lock(mMutex);
        port.state = state;
        port.device = std::move(device);
        port.cyclesConnecting = 0;
        port.gate = std::move(gate);
        return &port;
    }

    void Close(Port& port)
    {
        std::unique_lock lock(mMutex);
        const bool wasPublished = port.state == Port::State::Published;
        const auto gate = std::move(port.gate);
        port.state = Port::State::Reserved;
        port.received.clear();
        port.overflowed = false;
        port.FailOutgoing();
        lock.unlock();

        if (gate)
            gate->Close();
        // A published port stays Reserved and is not handed out again; without a server there is
        // nothing to disconnect.
        if (!mIsAlive || wasPublished)
            return;
        jack_port_disconnect(mHandle, port.handle);
        lock.lock();
        // Set only after disconnecting, or the next opening could take a port that still has the
        // old connection.
        port.state = Port::State::Free;
    }

    // A port still connecting counts as connected. For an opened port the question is then whether
    // the device's port still exists; a published one needs at least one peer.
    bool IsConnected(const Port& port)
    {
        std::unique_lock lock(mMutex);
        if (!mIsAlive || !port.IsOpen())
            return false;
        const bool isPublished = port.state == Port::State::Published;
        lock.unlock();
        return isPublished ? jack_port_connected(port.handle) > 0
                           : jack_port_by_name(mHandle, port.device.c_str()) != nullptr;
    }

    std::future<bool> Queue(Port& port, MidiBytes bytes)
    {
        Outgoing message{{bytes.begin(), bytes.end()}, {}};
        std::future<bool> result = message.result.get_future();

        const std::scoped_lock lock(mMutex);
        // Tested under the mutex that Retire holds while it clears the flag and fails the queues,
        // so no message can slip in afterwards and leave its future waiting.
        if (mIsAlive && port.IsOpen() && !bytes.empty())
            port.outgoing.push_back(std::move(message));
        else
            message.result.set_value(false);
        return result;
    }

    void ProcessCycle(jack_nframes_t frames)
    {
        const std::scoped_lock lock(mMutex);
        for (Port& port : mPorts)
            port.FollowConnection();

        // A request waits for inputs too, or its reply could come before there is a connection to carry it.
        const bool mayWrite = std::ranges::count(mPorts, Port::State::Connecting, &Port::state) == 0;
        for (Port& port : mPorts) {
            void* const buffer = jack_port_get_buffer(port.handle, frames);
            if (port.direction == MidiDirection::Input)
                port.ReadEvents(buffer);
            else
                port.WriteEvents(buffer, mayWrite);
        }
        if (std::ranges::any_of(mPorts, &Port::NeedsDispatch))
            mWakeDispatcher.notify_one();
    }

    void DispatchUntilClosed()
    {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(kReceivedCapacity);

        std::unique_lock lock(mMutex);
        while (mIsAlive) {
            const auto port = std::ranges::find_if(mPorts, &Port::NeedsDispatch);
            if (port == mPorts.end()) {
                // A wakeup without cause is harmless, as the search is repeated each time. None is
                // lost either: the search and the notifications happen under the mutex.
                mWakeDispatcher.wait(lock);
            } else if (port->direction == MidiDirection::Output) {
                port->outgoing.front().result.set_value(port->outgoing.front().state == Outgoing::State::Sent);
                port->outgoing.pop_front();
            } else {
                bytes.clear();
                // The emptied buffer goes to the port in exchange, so the port keeps its full
                // capacity and the server's thread need not allocate.
                bytes.swap(port->received);
                const bool overflowed = std::exchange(port->overflowed, false);
                // Taken along because Close may empty the port's gate while the lock is released.
                const auto gate = port->gate;
                // To the back of the line, so that a busy input cannot starve the other ports.
                mPorts.splice(mPorts.end(), mPorts, port);
                lock.unlock();
                gate->Deliver(bytes);
                if (overflowed)
                    gate->ReportLoss();
                lock.lock();
            }
        }
    }

    /// The server has gone, or the client is about to.
    void Retire()
    {
        const std::scoped_lock lock(mMutex);
        // Both the shutdown callback and the destructor come here; the exchange counts the client
        // once.
        if (mIsAlive.exchange(false))
            ++RetiredClientCount();
        for (Port& port : mPorts)
            port.FailOutgoing();
        mWakeDispatcher.notify_one();
    }

    jack_client_t* const mHandle;
    const std::string mName;
    std::atomic<bool> mIsAlive = true;

    std::mutex mMutex; ///< Guards the ports. The server's thread takes it, so it is never held across a wait.
    std::condition_variable mWakeDispatcher;
    std::list<Port> mPorts;
    int mPortsNamed = 0;
    std::thread mDispatcher;
};

void IgnoreMessage(const char*) {}

} // namespace

std::shared_ptr<MidiClient> OpenJackClient(const std::string& name)
{
    jack_set_error_function(IgnoreMessage);
    jack_set_info_function(IgnoreMessage);

    // Opening makes the library free the clients of a server that has gone, behind the backs of their owners.
    if (RetiredClientCount() > 0)
        return nullptr;

    jack_client_t* const handle = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (!handle)
        return nullptr;
    // Held by a shared_ptr from the start, as each connection calls shared_from_this. A client
    // that failed to activate is destroyed on return, which lowers the count again.
    const auto client = std::make_shared<JackClient>(handle, name);
    return client->IsAlive() ? client : nullptr;
}

} // namespace Platform
