#include "engine/DeviceControlClientInterface.h"

namespace Kio {

namespace {

template <class Entry, class... Arguments>
Result Call(Entry* entry, Arguments... arguments)
{
    return entry ? entry(arguments...) : DeviceResult::kNoTarget;
}

} // namespace

DeviceControlClientInterface::DeviceControlClientInterface(const std::filesystem::path& path)
{
    if (!mLibrary.Load(path))
        return;
    mLibrary.Find("Quor_FindDevices", mEntries.findDevices);
    mLibrary.Find("Quor_FindRemoteDevices", mEntries.findRemoteDevices);
    mLibrary.Find("Quor_ConnectDevice", mEntries.connectDevice);
    mLibrary.Find("Quor_RequestParamRanges", mEntries.requestParamRanges);
    mLibrary.Find("Quor_RequestParamValues", mEntries.requestParamValues);
    mLibrary.Find("Quor_GetParamRanges", mEntries.getParamRanges);
    mLibrary.Find("Quor_GetParamValues", mEntries.getParamValues);
    mLibrary.Find("Quor_GetParamValue", mEntries.getParamValue);
    mLibrary.Find("Quor_SetParamValue", mEntries.setParamValue);
    mLibrary.Find("Quor_SetParamValues", mEntries.setParamValues);
    mLibrary.Find("Quor_DisconnectDevice", mEntries.disconnectDevice);
    mLibrary.Find("Quor_IsDeviceConnected", mEntries.isDeviceConnected);
    mLibrary.Find("Quor_GetDeviceInfo", mEntries.getDeviceInfo);
    mLibrary.Find("Quor_ReleaseAll", mEntries.releaseAll);
}

DeviceControlClientInterface::~DeviceControlClientInterface()
{
    Call(mEntries.releaseAll);
}

Result DeviceControlClientInterface::FindDevices(std::span<const _GUID> filter, Variant& reply) const
{
    return Call(mEntries.findDevices, filter.data(), static_cast<std::uint32_t>(filter.size()), &reply);
}

Result DeviceControlClientInterface::FindRemoteDevices(std::span<const _GUID> filter, Variant& reply) const
{
    return Call(mEntries.findRemoteDevices, filter.data(), static_cast<std::uint32_t>(filter.size()), &reply, 0);
}

Result DeviceControlClientInterface::ConnectDevice(const Variant& device, Callback callback, void* context) const
{
    return Call(mEntries.connectDevice, &device, callback, context);
}

Result DeviceControlClientInterface::RequestParamRanges(const Variant& device, const ParamRanges& ranges) const
{
    return Call(mEntries.requestParamRanges, &device, &ranges);
}

Result DeviceControlClientInterface::RequestParamValues(const Variant& device, const ParamDescriptors& keys) const
{
    return Call(mEntries.requestParamValues, &device, &keys);
}

Result DeviceControlClientInterface::RequestParamValues(const Variant& device, const ParamDescriptor& key) const
{
    return RequestParamValues(device, ParamDescriptors({&key, 1}));
}

Result DeviceControlClientInterface::GetParamRanges(const Variant& device, const ParamRanges& ranges,
                                                    ParamValues& values) const
{
    return Call(mEntries.getParamRanges, &device, &ranges, &values);
}

Result DeviceControlClientInterface::GetParamValues(const Variant& device, const ParamDescriptors& keys,
                                                    ParamValues& values) const
{
    return Call(mEntries.getParamValues, &device, &keys, &values);
}

Result DeviceControlClientInterface::GetParamValue(const Variant& device, const ParamDescriptor& key,
                                                   Variant& value) const
{
    return Call(mEntries.getParamValue, &device, &key, &value);
}

Result DeviceControlClientInterface::SetParamValue(const Variant& device, const ParamDescriptor& key,
                                                   const Variant& value) const
{
    return Call(mEntries.setParamValue, &device, &key, &value);
}

Result DeviceControlClientInterface::SetParamValues(const Variant& device, const ParamValues& values) const
{
    return Call(mEntries.setParamValues, &device, &values);
}

bool DeviceControlClientInterface::IsDeviceConnected(const Variant& device) const
{
    return Call(mEntries.isDeviceConnected, &device) == S_OK;
}

Result DeviceControlClientInterface::DisconnectDevice(const Variant& device) const
{
    return Call(mEntries.disconnectDevice, &device);
}

Result DeviceControlClientInterface::GetDeviceInfo(const Variant& device, DeviceInfo& info) const
{
    return Call(mEntries.getDeviceInfo, &device, &info);
}

} // namespace Kio
