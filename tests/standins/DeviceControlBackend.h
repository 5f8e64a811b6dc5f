/*
 * Defines the calls that the fake client library forwards, so that a test can answer them in its
 * own code. The library's C functions take pointers and counts, and hand them on here as
 * references and spans. Results go back to the caller unchanged.
 */
#pragma once

#include "engine/DeviceControlClientInterface.h"

namespace Testing {

/// What stands behind the entry points of the fake client library: a test supplies it through `UseBackend`.
class DeviceControlBackend {
public:
    using Result = Kio::Result;
    using Variant = Kio::Variant;
    using Callback = Kio::DeviceControlClientInterface::Callback;

    virtual Result FindDevices(std::span<const _GUID> filter, Variant& reply) = 0;
    virtual Result FindRemoteDevices(std::span<const _GUID> filter, Variant& reply) = 0;
    virtual Result ConnectDevice(const Variant& device, Callback callback, void* context) = 0;
    virtual Result RequestParamRanges(const Variant& device, const Variant& ranges) = 0;
    virtual Result RequestParamValues(const Variant& device, const Variant& keys) = 0;
    virtual Result GetParamRanges(const Variant& device, const Variant& ranges, Variant& values) = 0;
    virtual Result GetParamValues(const Variant& device, const Variant& keys, Variant& values) = 0;
    virtual Result GetParamValue(const Variant& device, const Kio::ParamDescriptor& key, Variant& value) = 0;
    virtual Result SetParamValue(const Variant& device, const Kio::ParamDescriptor& key, const Variant& value) = 0;
    virtual Result SetParamValues(const Variant& device, const Variant& values) = 0;
    virtual Result DisconnectDevice(const Variant& device) = 0;
    virtual Result IsDeviceConnected(const Variant& device) = 0;
    // `record` is the caller's `DeviceInfo` seen as raw bytes, so an implementation must keep to
    // that type's layout and size.
    virtual Result GetDeviceInfo(const Variant& device, std::uint8_t* record) = 0;
    virtual Result ReleaseAll() = 0;

protected:
    // Protected and not virtual, so nobody can delete a backend through this interface; the test
    // that made it keeps ownership.
    ~DeviceControlBackend() = default;
};

} // namespace Testing
