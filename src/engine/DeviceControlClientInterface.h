#pragma once

#include "devicecontrol/ParamValue.h"
#include "kioframework/utilities/storage/Guid.h"
#include "platform/system/SharedLibrary.h"

#include <array>

namespace Kio {

/// What the client library tells about a device. Only the flag is ours to read.
struct DeviceInfo {
    std::array<std::uint8_t, 252> libraryData = {};
    std::uint8_t needsWatching = 0;              ///< Non-zero for a device whose connection may come and go.
    std::array<std::uint8_t, 771> reserved = {}; ///< Room for a library that writes a longer record.
};

/// The optional device-control client library, loaded for as long as this object lives.
///
/// Each operation calls the entry point of its name and returns its result, or `DeviceResult::kNoTarget` when the
/// library or that entry point is missing. A device id is whatever value the library lists.
class DeviceControlClientInterface {
public:
    /// How the library reports a `ParamValues` list, on any thread it likes.
    using Callback = void (*)(void* context, std::int32_t unused, const Variant* values);

    static constexpr const char* kDefaultFileName = "DeviceControlClient.so";

    /// A relative path starts at the program's folder.
    explicit DeviceControlClientInterface(const std::filesystem::path& path = kDefaultFileName);
    ~DeviceControlClientInterface();

    Result FindDevices(std::span<const _GUID> filter, Variant& reply) const;
    Result FindRemoteDevices(std::span<const _GUID> filter, Variant& reply) const;
    Result ConnectDevice(const Variant& device, Callback callback, void* context) const;
    Result RequestParamRanges(const Variant& device, const ParamRanges& ranges) const;
    Result RequestParamValues(const Variant& device, const ParamDescriptors& keys) const;
    Result RequestParamValues(const Variant& device, const ParamDescriptor& key) const;
    Result GetParamRanges(const Variant& device, const ParamRanges& ranges, ParamValues& values) const;
    Result GetParamValues(const Variant& device, const ParamDescriptors& keys, ParamValues& values) const;
    Result GetParamValue(const Variant& device, const ParamDescriptor& key, Variant& value) const;
    Result SetParamValue(const Variant& device, const ParamDescriptor& key, const Variant& value) const;
    Result SetParamValues(const Variant& device, const ParamValues& values) const;
    [[nodiscard]] bool IsDeviceConnected(const Variant& device) const;
    Result DisconnectDevice(const Variant& device) const;
    Result GetDeviceInfo(const Variant& device, DeviceInfo& info) const;

private:
    struct EntryPoints {
        Result (*findDevices)(const _GUID* filter, std::uint32_t count, Variant* reply);
        Result (*findRemoteDevices)(const _GUID* filter, std::uint32_t count, Variant* reply, std::int32_t zero);
        Result (*connectDevice)(const Variant* device, Callback callback, void* context);
        Result (*requestParamRanges)(const Variant* device, const ParamRanges* ranges);
        Result (*requestParamValues)(const Variant* device, const ParamDescriptors* keys);
        Result (*getParamRanges)(const Variant* device, const ParamRanges* ranges, ParamValues* values);
        Result (*getParamValues)(const Variant* device, const ParamDescriptors* keys, ParamValues* values);
        Result (*getParamValue)(const Variant* device, const ParamDescriptor* key, Variant* value);
        Result (*setParamValue)(const Variant* device, const ParamDescriptor* key, const Variant* value);
        Result (*setParamValues)(const Variant* device, const ParamValues* values);
        Result (*disconnectDevice)(const Variant* device);
        Result (*isDeviceConnected)(const Variant* device);
        Result (*getDeviceInfo)(const Variant* device, DeviceInfo* info);
        Result (*releaseAll)();
    };

    Platform::SharedLibrary mLibrary;
    EntryPoints mEntries = {};
};

} // namespace Kio
