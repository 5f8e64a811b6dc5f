#pragma once

#include "devicecontrol/IDeviceCommunication.h"
#include "engine/DeviceControlClientInterface.h"
#include "engine/EngineNotifications.h"
#include "kioframework/threading/EventGatedThreader.h"
#include "kioframework/utilities/storage/Array.h"
#include "kioframework/utilities/storage/RCPtrQueue.h"

#include <atomic>
#include <memory>

using DeviceList = Kio::Array<Kio::Variant>;

/// The link to the device, through the client library. It remembers the connected device, and hands what the library
/// reports to the receiver on a thread of its own, one batch at a time and in order.
///
/// The editor must work without the library: the link is always up, and one device with an empty id is always
/// listed. Calls into the library return its result, or `DeviceResult::kNoTarget` before `CreateClient` and without
/// the library. After `CreateClient` any thread may call.
class LDeviceCommunicationInterface : public IDeviceCommunication {
public:
    using Filter = std::span<const _GUID>;

    explicit LDeviceCommunicationInterface(
        std::filesystem::path libraryPath = Kio::DeviceControlClientInterface::kDefaultFileName);
    ~LDeviceCommunicationInterface() override;

    /// Succeeds whether or not the library loads; `S_FALSE` when the client exists already.
    virtual Kio::Result CreateClient();

    [[nodiscard]] virtual bool IsLinkUp() const { return true; }
    [[nodiscard]] virtual bool IsConnected() const { return true; }
    /// Waits for a call on the connected device that is under way.
    void Synchronize();

    /// Lists the one local device.
    Kio::Result FindDevices(Filter filter, DeviceList& devices);
    /// Polls the library until its list differs from `devices` (`S_OK`, and `devices` is the new list), or until the
    /// time is up or `cancel` is set (`S_FALSE`). `E_FAIL` when the library fails.
    Kio::Result FindRemoteDevices(Filter filter, DeviceList& devices, int timeoutMs,
                                  Kio::TrafficLight* cancel = nullptr);
    /// Asks the library once; `devices` changes only when it lists some.
    Kio::Result FindDevicesOnce(Filter filter, DeviceList& devices);
    Kio::Result GetDeviceInfo(const Kio::Variant& device, Kio::DeviceInfo& info);

    Kio::Result ConnectDevice(const Kio::Variant& device) override;
    /// The device's id stays known.
    Kio::Result DisconnectDevice() override;
    Kio::Result GetConnectedDevice(Kio::Variant& device);
    /// Which of the supported products the device is. There is only one.
    [[nodiscard]] std::size_t GetDeviceIndex() const { return 0; }

    Kio::Result RequestParamRanges(const Kio::ParamRanges& ranges) override;
    Kio::Result RequestParamValues(const Kio::ParamDescriptors& keys);
    Kio::Result RequestParamValue(const Kio::ParamDescriptor& key) override;
    Kio::Result GetParamRanges(const Kio::ParamRanges& ranges, Kio::ParamValues& values);
    Kio::Result GetParamValues(const Kio::ParamDescriptors& keys, Kio::ParamValues& values);
    /// Before `CreateClient` it answers the pseudo-parameters that it knows by itself, and `E_FAIL` for other ids.
    Kio::Result GetParamValue(const Kio::ParamDescriptor& key, Kio::Variant& value) override;
    /// `E_FAIL` without a receiver and for the refused ids.
    Kio::Result SetParamValue(const Kio::ParamDescriptor& key, const Kio::Variant& value) override;
    Kio::Result SetParamValues(const Kio::ParamValues& values);
    Kio::Result GetDevicePseudoValue(Kio::Variant& value);
    Kio::Result SetDevicePseudoValue(const Kio::Variant& value);
    bool SendConnectionValue(std::int64_t value) override;

    void SetReceiver(DeviceCommunicationReceiver* receiver) override;
    void EnableReceiving(bool enable) override;

private:
    static constexpr std::uint32_t kInitialQueueSlots = 256;

    static void OnLibraryValues(void* context, std::int32_t unused, const Kio::Variant* values) noexcept;
    void DeliverBatches();
    Kio::Result GetOwnPseudoValue(std::int32_t id, Kio::Variant& value);

    /// Runs `call(client, device)` under the device lock.
    template <class Call>
    Kio::Result OnConnectedDevice(Call call);

    const std::filesystem::path mLibraryPath;
    std::unique_ptr<Kio::DeviceControlClientInterface> mClient;

    Kio::Mutex mDeviceLock; ///< Guards the device id and every library call made with it.
    Kio::Variant mDevice;

    Kio::Mutex mQueueLock;
    Kio::RCPtrQueue<LParamValuesBatch, kInitialQueueSlots> mQueue{&mQueueLock};
    const Kio::RCPtr<Kio::LEvent> mBatchQueued;

    Kio::Mutex mDrainLock; ///< Held while a batch is with the receiver, so never taken inside the model's lock.
    bool mIsReceiving = false;
    std::atomic<DeviceCommunicationReceiver*> mReceiver = nullptr;

    const Kio::RCPtr<Kio::LEventGatedThreader> mThreader;
};
