#pragma once

#include "devicecontrol/ParameterMap.h"
#include "engine/DeviceCommunicationInterface.h"
#include "engine/EngineNotifications.h"
#include "kioframework/notification/NotificationCenter.h"
#include "kioframework/notification/NotificationHandler.h"
#include "kioframework/threading/RetriggerableThreader.h"

#include <optional>

class LRootModule;

/// The one object between the editor and the favorite being edited: every write enters through `CallDevice`, and
/// every change leaves as a posted `NID_PARAM_MODULE_STATE_CHANGE`. It also keeps the connection to the device and,
/// on a worker thread, watches the client library. Without that library it is connected all the same.
///
/// After `Initialize` any thread may read and write values; everything else belongs to the interface thread.
/// The last release stops and joins the engine's threads.
class LRootModuleEngine final : public Kio::LNotificationClient {
public:
    enum class DeviceConnectionState : std::int32_t {
        NoDevice = 0,
        Connecting = 1, ///< A connect failed, and the worker tries again.
        Lost = 2,       ///< The device went away, and the worker reconnects it.
        Connected = 3,  ///< The only state in which writes are accepted.
    };

    struct Options {
        /// Null for the standard one, over the library beside the program.
        Kio::RCPtr<LDeviceCommunicationInterface> communication;
        int pollIntervalMs = 1500;
        bool reconnectsLostDevice = false;
    };

    /// As the append index of `ReadParamValues`: replace the list's contents.
    static constexpr std::int32_t kReplaceValues = -1;

    LRootModuleEngine();
    explicit LRootModuleEngine(const Options& options);
    ~LRootModuleEngine() override;

    /// The application's engine, or null. Any thread may ask.
    [[nodiscard]] static Kio::RCPtr<LRootModuleEngine> GetInstance();
    /// The application enters its engine here, and null before it ends.
    static void SetInstance(Kio::RCPtr<LRootModuleEngine> engine);

    /// Builds the model, posts all its values as one batch and connects the first device. Call it once.
    void Initialize(std::int32_t firstParamID = 0);

    [[nodiscard]] std::int32_t GetFirstParamID() const;
    [[nodiscard]] DeviceConnectionState GetConnectionState() const { return mState; }
    [[nodiscard]] bool AcceptsWrites() const { return mState == DeviceConnectionState::Connected; }

    /// Writes one value, which is not examined. `E_FAIL`, with nothing stored, unless the engine accepts writes;
    /// otherwise the value is stored, even when the result, which is the device's, is negative.
    Kio::Result CallDevice(const Kio::ParamDescriptor& key, const Kio::Variant& value);

    /// Writes the favorite's values, given in the order of their ids, and skips the empty ones. All or nothing: false,
    /// with nothing stored, unless the engine accepts writes, and a device that is lost meanwhile does not stop it.
    [[nodiscard]] bool WriteFavorite(std::span<const Kio::Variant> values);

    /// Reads a range of parameters into `values` from `appendIndex` on, growing the list as needed. An id that is no
    /// parameter reads as empty. `E_FAIL` before `Initialize`.
    Kio::Result ReadParamValues(Kio::ParamRange range, Kio::Array<Kio::ParamValue>& values,
                                std::int32_t appendIndex = kReplaceValues) const;

    /// All the favorite's values in the order of their ids; none at all unless each is fit to be stored and sent.
    [[nodiscard]] Kio::Array<Kio::ParamValue> ReadValidFavorite() const;

    /// Switches the watching of the library's device list on or off. Switching on fails, for good, when the first
    /// search does, as it does without the library.
    Kio::Result SetEnabled(bool enable);

    /// While enabled, copies the list of devices. Otherwise only refreshes the engine's own list, and fails when the
    /// search does.
    Kio::Result QueryDevice(DeviceList& devices);

    /// With `keepOnFailure` the worker goes on trying a device that needs watching.
    Kio::Result ConnectDevice(const Kio::Variant& device, bool keepOnFailure);
    Kio::Result DisconnectDevice();

    [[nodiscard]] bool IsWorkerRunning() const { return mWorker.threader.IsBusy(); }

    /// Posts what the model reports: a long list as one batch, a short one value by value.
    Kio::Result OnRootModuleValuesChanged(std::span<const Kio::ParamValue> values);

protected:
    bool IsReadyForNotifications() const override { return mIsInitialized; }

private:
    /// Guarded by the engine lock.
    struct Devices {
        DeviceList listed;
        Kio::Variant current;
        Kio::Variant pending; ///< Lost, and to be reconnected.
        bool isConnecting = false;
    };

    struct Worker {
        Kio::TrafficLight stopRequest;
        Kio::RCPtr<Kio::LEvent> finished;
        Kio::RetriggerableThreader threader{L"LRootModuleEngine::mWorker"};
    };

    void OnParamModuleChangeReq(const Kio::RCPtr<Kio::LNotification>& notification);
    Kio::Array<Kio::ParamValue> ReadFavorite() const;

    Kio::Result FindDevices(DeviceList& devices);
    Kio::Result Disconnect();
    bool NeedsWatching(const Kio::Variant& device);
    bool CurrentDeviceNeedsWatching();
    DeviceConnectionState EvaluateConnectionState();
    void UpdateConnectionState();
    void SetConnectionState(DeviceConnectionState state);

    Kio::Result StartWorker();
    bool WaitWorkerStopped();
    void StopWorkerIfIdle();
    void OnWork();
    void Reconnect();
    void AwaitDeviceListChange();
    Kio::Result SearchDevicesOnce();
    void SetDeviceList(DeviceList devices);

    const int mPollIntervalMs;
    const bool mReconnectsLostDevice;
    Kio::LNotificationHandler<LRootModuleEngine> mHandlers{*this};
    Kio::RCPtr<Kio::LNotificationCenter> mCenter;
    const Kio::RCPtr<LDeviceCommunicationInterface> mCommunication;
    Kio::RCPtr<LRootModule> mModel;
    bool mIsInitialized = false;
    std::optional<Kio::Result> mFirstSearchResult;
    std::atomic<bool> mIsEnabled = false;

    Kio::Mutex mLock;
    std::atomic<DeviceConnectionState> mState = DeviceConnectionState::NoDevice; ///< Changed only under the lock.
    Devices mDevices;

    Worker mWorker;
};
