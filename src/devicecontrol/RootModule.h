#pragma once

#include "devicecontrol/IRootModule.h"
#include "devicecontrol/ModelModule.h"
#include "devicecontrol/ParamCache.h"
#include "kioframework/objectbase/Mutex.h"

#include <atomic>
#include <functional>

/// The root of the model and the store of the favorite's values. Every change of a value is reported at once,
/// whether it came from the editor or from the device.
///
/// Construct it, call `CreateChildModules` and then `Setup`; after that any thread may read and write. Its owner
/// switches the communication's receiving off before releasing it.
class LRootModule final : public LModelModule<IRootModule>, public DeviceCommunicationReceiver {
public:
    /// Runs on the writing thread, inside the model's lock.
    using ValuesChangedCallback = std::function<void(std::span<const Kio::ParamValue>)>;

    /// An offline model works on its cache alone, until a device is connected.
    explicit LRootModule(bool offline) : mOffline(offline) {}
    ~LRootModule() override;

    /// Numbers the tree, fills the cache with the defaults and starts to receive from the device.
    void Setup(ValuesChangedCallback callback, Kio::RCPtr<LParamCache> cache,
               Kio::RCPtr<IDeviceCommunication> communication, std::int32_t firstParamID);

    /// Asks the device for its values; a failure makes the model offline.
    Kio::Result ConnectDevice(const Kio::Variant& device);

    /// Stores and reports a changed value. Unless offline, every write then goes to the device, whose result this is.
    Kio::Result WriteParamValue(const Kio::ParamDescriptor& key, const Kio::Variant& value) override;
    /// Parameters are read from the cache, pseudo-parameters from the device.
    Kio::Result ReadParamValue(const Kio::ParamDescriptor& key, Kio::Variant& value) const;

    /// Stores the device's parameter values, and reports its pseudo-parameters unchanged.
    void Receive(const Kio::ParamValues& batch) override;

    void NotifyValueChanged(const Kio::ParamDescriptor& key, const Kio::Variant& value);
    void CallValuesChanged(std::span<const Kio::ParamValue> values);

    [[nodiscard]] Kio::RCPtr<IDeviceCommunication> GetDeviceCommunication() const override { return mCommunication; }
    [[nodiscard]] Kio::RCPtr<LParamCache> GetParamCache() const { return mCache; }

    // What the modules below hand up ends in the cache. An empty value is never stored.
    Kio::Result SetParamValue(const Kio::ParamDescriptor& key, const Kio::Variant& value) override;
    Kio::Result SetParamValueDirect(const Kio::ParamDescriptor& key, const Kio::Variant& value) override;
    [[nodiscard]] Kio::Variant GetParamValue(const Kio::ParamDescriptor& key) const override;
    [[nodiscard]] Kio::Variant GetParamValueDirect(const Kio::ParamDescriptor& key) const override;

private:
    [[nodiscard]] Kio::ParamDescriptor ToCacheKey(const Kio::ParamDescriptor& key) const;
    void FillCacheWithDefaults();
    void ReceiveValue(const Kio::ParamValue& entry);

    std::atomic<bool> mOffline;
    ValuesChangedCallback mCallback;
    Kio::RCPtr<IDeviceCommunication> mCommunication;
    Kio::RCPtr<LParamCache> mCache;
    mutable Kio::Mutex mLock;
};
