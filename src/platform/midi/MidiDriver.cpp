#include "platform/midi/MidiDriver.h"

#include "platform/midi/MidiClient.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Platform {
namespace {

/// Must not contain the controller's name, or a second editor would take this one for a controller.
constexpr const char* kClientName = "lumet-editor";

/// Holds a client to the end of the process.
void KeepToTheEnd(std::shared_ptr<MidiClient> client)
{
    static auto* const kept = new std::vector<std::shared_ptr<MidiClient>>;
    kept->push_back(std::move(client));
}

/// Keeps one client for as long as it works, because making one takes far longer than a transfer.
class SystemMidiDriver final : public MidiDriver {
public:
    ~SystemMidiDriver() override
    {
        // A working client is not closed at exit, which would only hold the exit up while the sound system's threads
        // are cancelled: the server and the kernel let go of a client whose process has ended. One that has stopped
        // working is closed, which joins the threads it has left.
        const std::scoped_lock lock(mMutex);
        if (mClient && mClient->IsAlive())
            KeepToTheEnd(std::move(mClient));
    }

    MidiDeviceList ListDevices(MidiDirection direction) override
    {
        const auto client = GetClient();
        return client ? client->ListDevices(direction) : MidiDeviceList();
    }

    std::unique_ptr<MidiInput> OpenInput(const MidiDevice& device, MidiReceiver& receiver) override
    {
        const auto client = GetClient();
        return client ? client->OpenInput(device, receiver) : nullptr;
    }

    std::unique_ptr<MidiOutput> OpenOutput(const MidiDevice& device) override
    {
        const auto client = GetClient();
        return client ? client->OpenOutput(device) : nullptr;
    }

private:
    std::shared_ptr<MidiClient> GetClient()
    {
        const std::scoped_lock lock(mMutex);
        if (!mClient || !mClient->IsAlive()) {
            mClient.reset();
            mClient = OpenMidiClient(kClientName);
        }
        return mClient;
    }

    std::mutex mMutex;
    std::shared_ptr<MidiClient> mClient;
};

std::atomic<MidiDriver*>& GetOverride()
{
    static std::atomic<MidiDriver*> driver = nullptr;
    return driver;
}

} // namespace

MidiDriver& GetMidiDriver()
{
    static SystemMidiDriver systemDriver;
    MidiDriver* const other = GetOverride();
    return other ? *other : systemDriver;
}

MidiDriverOverride::MidiDriverOverride(MidiDriver& driver) : mPrevious(GetOverride().exchange(&driver)) {}

MidiDriverOverride::~MidiDriverOverride()
{
    GetOverride() = mPrevious;
}

} // namespace Platform
