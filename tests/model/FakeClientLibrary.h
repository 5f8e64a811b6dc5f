#pragma once

#include "model/ValueBuilders.h"
#include "standins/DeviceControlBackend.h"

#include <gmock/gmock.h>

#include <atomic>

namespace Testing {

/// Loads the fake client library and answers its calls, with success unless a test says otherwise. It must outlive
/// whatever else loads the library.
class FakeClientLibrary : public DeviceControlBackend {
public:
    static constexpr const char* kComplete = "FakeDeviceControlClient.so";
    static constexpr const char* kConnectOnly = "PartialDeviceControlClient.so";

    explicit FakeClientLibrary(const char* fileName = kComplete)
    {
        void (*useBackend)(DeviceControlBackend*) = nullptr;
        if (!mLibrary.Load(fileName) || !mLibrary.Find("UseBackend", useBackend))
            throw std::runtime_error("The fake client library does not load");
        useBackend(this);
        ON_CALL(*this, ConnectDevice).WillByDefault([this](const Variant&, Callback callback, void* context) {
            mCallback = callback;
            mContext = context;
            return Kio::S_OK;
        });
    }

    /// Calls back whoever connected last.
    void Report(const Variant& values) { mCallback.load()(mContext, 0, &values); }

    MOCK_METHOD(Result, FindDevices, (std::span<const _GUID>, Variant&), (override));
    MOCK_METHOD(Result, FindRemoteDevices, (std::span<const _GUID>, Variant&), (override));
    MOCK_METHOD(Result, ConnectDevice, (const Variant&, Callback, void*), (override));
    MOCK_METHOD(Result, RequestParamRanges, (const Variant&, const Variant&), (override));
    MOCK_METHOD(Result, RequestParamValues, (const Variant&, const Variant&), (override));
    MOCK_METHOD(Result, GetParamRanges, (const Variant&, const Variant&, Variant&), (override));
    MOCK_METHOD(Result, GetParamValues, (const Variant&, const Variant&, Variant&), (override));
    MOCK_METHOD(Result, GetParamValue, (const Variant&, const Kio::ParamDescriptor&, Variant&), (override));
    MOCK_METHOD(Result, SetParamValue, (const Variant&, const Kio::ParamDescriptor&, const Variant&), (override));
    MOCK_METHOD(Result, SetParamValues, (const Variant&, const Variant&), (override));
    MOCK_METHOD(Result, DisconnectDevice, (const Variant&), (override));
    MOCK_METHOD(Result, IsDeviceConnected, (const Variant&), (override));
    MOCK_METHOD(Result, GetDeviceInfo, (const Variant&, std::uint8_t*), (override));
    MOCK_METHOD(Result, ReleaseAll, (), (override));

private:
    Platform::SharedLibrary mLibrary;
    std::atomic<Callback> mCallback = nullptr;
    std::atomic<void*> mContext = nullptr;
};

} // namespace Testing
