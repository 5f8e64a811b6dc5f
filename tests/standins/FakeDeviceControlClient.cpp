// A device-control client library that passes every call to the test that loaded it.
// Built with CONNECT_ONLY it lacks all entry points but one.

#include "standins/DeviceControlBackend.h"

using namespace Kio;
using Testing::DeviceControlBackend;

namespace {
// Null until `UseBackend` is called. The entry points below use it without a check, so a test must
// set it before the first call and keep the backend alive until the last.
DeviceControlBackend* backend = nullptr;
}

#pragma GCC visibility push(default)
extern "C" {

// Stores the pointer without taking ownership. It stands outside the CONNECT_ONLY condition, so
// both builds can be given a backend.
void UseBackend(DeviceControlBackend* newBackend)
{
    backend = newBackend;
}

// The one client entry point that a CONNECT_ONLY build keeps, which lets a test load a library
// where looking up the others fails.
Result Quor_ConnectDevice(const Variant* device, DeviceControlBackend::Callback callback, void* context)
{
    return backend->ConnectDevice(*device, callback, context);
}

#ifndef CONNECT_ONLY

Result Quor_FindDevices(const _GUID* filter, std::uint32_t count, Variant* reply)
{
    return backend->FindDevices({filter, count}, *reply);
}

// The last argument has no name and is dropped, so a backend cannot tell which value the caller
// passed.
Result Quor_FindRemoteDevices(const _GUID* filter, std::uint32_t count, Variant* reply, std::int32_t)
{
    return backend->FindRemoteDevices({filter, count}, *reply);
}

Result Quor_RequestParamRanges(const Variant* device, const ParamRanges* ranges)
{
    return backend->RequestParamRanges(*device, *ranges);
}

Result Quor_RequestParamValues(const Variant* device, const ParamDescriptors* keys)
{
    return backend->RequestParamValues(*device, *keys);
}

Result Quor_GetParamRanges(const Variant* device, const ParamRanges* ranges, ParamValues* values)
{
    return backend->GetParamRanges(*device, *ranges, *values);
}

Result Quor_GetParamValues(const Variant* device, const ParamDescriptors* keys, ParamValues* values)
{
    return backend->GetParamValues(*device, *keys, *values);
}

Result Quor_GetParamValue(const Variant* device, const ParamDescriptor* key, Variant* value)
{
    return backend->GetParamValue(*device, *key, *value);
}

Result Quor_SetParamValue(const Variant* device, const ParamDescriptor* key, const Variant* value)
{
    return backend->SetParamValue(*device, *key, *value);
}

Result Quor_SetParamValues(const Variant* device, const ParamValues* values)
{
    return backend->SetParamValues(*device, *values);
}

Result Quor_DisconnectDevice(const Variant* device)
{
    return backend->DisconnectDevice(*device);
}

Result Quor_IsDeviceConnected(const Variant* device)
{
    return backend->IsDeviceConnected(*device);
}

// The backend interface knows only bytes here, hence the cast. What it writes lands directly in
// the caller's `info`.
Result Quor_GetDeviceInfo(const Variant* device, DeviceInfo* info)
{
    return backend->GetDeviceInfo(*device, reinterpret_cast<std::uint8_t*>(info));
}

Result Quor_ReleaseAll()
{
    return backend->ReleaseAll();
}

#endif
}
#pragma GCC visibility pop
