#include "engine/DeviceCommunicationInterface.h"

#include "devicecontrol/ParameterMap.h"
#include "kioframework/threading/MethodWorker.h"

#include <algorithm>
#include <new>

using namespace Kio;

namespace {

using LDeviceCommunicationThreadWorker = LMethodWorker<LDeviceCommunicationInterface>;

constexpr int kSearchStepMs = 250;

struct Product {
    const char* makerName;
    const char* programTitle;
};

constexpr Product kProducts[] = {{"Vurn", "Yorvo Lumet Favorite Editor"}};

DeviceList ToDeviceList(const Variant& reply)
{
    DeviceList devices;
    devices.SetCount(static_cast<std::uint32_t>(reply.GetArrayCount()));
    for (std::uint32_t i = 0; i < devices.GetCount(); ++i)
        reply.GetArrayItem(i, devices[i]);
    return devices;
}

} // namespace

template <class Call>
Result LDeviceCommunicationInterface::OnConnectedDevice(Call call)
{
    if (!mClient)
        return DeviceResult::kNoTarget;
    const std::scoped_lock lock(mDeviceLock);
    return call(*mClient, mDevice);
}

LDeviceCommunicationInterface::LDeviceCommunicationInterface(std::filesystem::path libraryPath)
    : mLibraryPath(std::move(libraryPath)),
      mBatchQueued(MakeRC<LEvent>()),
      mThreader(MakeRC<LEventGatedThreader>(mBatchQueued, MakeRC<LDeviceCommunicationThreadWorker>(
                                                              *this, &LDeviceCommunicationInterface::DeliverBatches)))
{
}

LDeviceCommunicationInterface::~LDeviceCommunicationInterface()
{
    // The library may call back until it is released, and the thread ends only once the queue stays empty.
    LDeviceCommunicationInterface::EnableReceiving(false);
    LDeviceCommunicationInterface::DisconnectDevice();
    mClient.reset();
    mThreader->Stop();
}

Result LDeviceCommunicationInterface::CreateClient()
{
    if (mClient)
        return S_FALSE;
    mClient.reset(new (std::nothrow) DeviceControlClientInterface(mLibraryPath));
    return mClient ? S_OK : E_FAIL;
}

void LDeviceCommunicationInterface::Synchronize()
{
    const std::scoped_lock lock(mDeviceLock);
}

Result LDeviceCommunicationInterface::FindDevices(Filter, DeviceList& devices)
{
    devices = DeviceList{Variant()};
    return S_OK;
}

Result LDeviceCommunicationInterface::FindRemoteDevices(Filter filter, DeviceList& devices, int timeoutMs,
                                                        TrafficLight* cancel)
{
    if (!mClient)
        return DeviceResult::kNoTarget;

    TrafficLight never;
    TrafficLight& interruption = cancel ? *cancel : never;
    for (int remainingMs = timeoutMs;; remainingMs -= kSearchStepMs) {
        Variant reply;
        if (Failed(mClient->FindRemoteDevices(filter, reply)))
            return E_FAIL;
        if (DeviceList found = ToDeviceList(reply); found != devices) {
            devices = std::move(found);
            return S_OK;
        }
        if (remainingMs <= 0 || interruption.Wait(std::min(remainingMs, kSearchStepMs)))
            return S_FALSE;
    }
}

Result LDeviceCommunicationInterface::FindDevicesOnce(Filter filter, DeviceList& devices)
{
    if (!mClient)
        return DeviceResult::kNoTarget;
    Variant reply;
    const Result result = mClient->FindRemoteDevices(filter, reply);
    if (Succeeded(result) && reply.GetArrayCount() > 0)
        devices = ToDeviceList(reply);
    return result;
}

Result LDeviceCommunicationInterface::GetDeviceInfo(const Variant& device, DeviceInfo& info)
{
    return mClient ? mClient->GetDeviceInfo(device, info) : DeviceResult::kNoTarget;
}

Result LDeviceCommunicationInterface::ConnectDevice(const Variant& device)
{
    return OnConnectedDevice([&](auto& client, Variant& current) {
        current = device;
        return client.ConnectDevice(current, OnLibraryValues, this);
    });
}

Result LDeviceCommunicationInterface::DisconnectDevice()
{
    return OnConnectedDevice([](auto& client, auto& device) { return client.DisconnectDevice(device); });
}

Result LDeviceCommunicationInterface::GetConnectedDevice(Variant& device)
{
    return OnConnectedDevice([&](auto&, auto& current) {
        device = current;
        return IsConnected() ? S_OK : DeviceResult::kNotConnected;
    });
}

Result LDeviceCommunicationInterface::RequestParamRanges(const ParamRanges& ranges)
{
    return OnConnectedDevice([&](auto& client, auto& device) { return client.RequestParamRanges(device, ranges); });
}

Result LDeviceCommunicationInterface::RequestParamValues(const ParamDescriptors& keys)
{
    return OnConnectedDevice([&](auto& client, auto& device) { return client.RequestParamValues(device, keys); });
}

Result LDeviceCommunicationInterface::RequestParamValue(const ParamDescriptor& key)
{
    return OnConnectedDevice([&](auto& client, auto& device) { return client.RequestParamValues(device, key); });
}

Result LDeviceCommunicationInterface::GetParamRanges(const ParamRanges& ranges, ParamValues& values)
{
    return OnConnectedDevice([&](auto& client, auto& device) { return client.GetParamRanges(device, ranges, values); });
}

Result LDeviceCommunicationInterface::GetParamValues(const ParamDescriptors& keys, ParamValues& values)
{
    return OnConnectedDevice([&](auto& client, auto& device) { return client.GetParamValues(device, keys, values); });
}

Result LDeviceCommunicationInterface::GetParamValue(const ParamDescriptor& key, Variant& value)
{
    if (!mClient)
        return GetOwnPseudoValue(key.id, value);
    return OnConnectedDevice([&](auto& client, auto& device) { return client.GetParamValue(device, key, value); });
}

Result LDeviceCommunicationInterface::GetOwnPseudoValue(std::int32_t id, Variant& value)
{
    switch (id) {
    case PseudoParam::kLinkUp:
        value = Variant(IsLinkUp());
        return S_OK;
    case PseudoParam::kDeviceValue:
        return GetDevicePseudoValue(value);
    case PseudoParam::kMakerName:
        value.SetString(kProducts[GetDeviceIndex()].makerName);
        return S_OK;
    case PseudoParam::kProgramTitle:
        value.SetString(kProducts[GetDeviceIndex()].programTitle);
        return S_OK;
    default:
        return E_FAIL;
    }
}

Result LDeviceCommunicationInterface::SetParamValue(const ParamDescriptor& key, const Variant& value)
{
    if (!mReceiver || PseudoParam::IsRefused(key.id))
        return E_FAIL;
    if (key.id == PseudoParam::kConnectionValue)
        return SendConnectionValue(value.GetAsInt64()) ? S_OK : S_FALSE;
    if (!mClient)
        return key.id == PseudoParam::kDeviceValue ? SetDevicePseudoValue(value) : E_FAIL;
    return OnConnectedDevice([&](auto& client, auto& device) { return client.SetParamValue(device, key, value); });
}

Result LDeviceCommunicationInterface::SetParamValues(const ParamValues& values)
{
    return OnConnectedDevice([&](auto& client, auto& device) { return client.SetParamValues(device, values); });
}

Result LDeviceCommunicationInterface::GetDevicePseudoValue(Variant& value)
{
    const ParamDescriptor key(PseudoParam::kDeviceValue);
    return OnConnectedDevice([&](auto& client, auto& device) { return client.GetParamValue(device, key, value); });
}

Result LDeviceCommunicationInterface::SetDevicePseudoValue(const Variant& value)
{
    const ParamDescriptor key(PseudoParam::kDeviceValue);
    return OnConnectedDevice([&](auto& client, auto& device) { return client.SetParamValue(device, key, value); });
}

bool LDeviceCommunicationInterface::SendConnectionValue(std::int64_t value)
{
    DeviceCommunicationReceiver* const receiver = mReceiver;
    if (!receiver)
        return false;

    const bool isLinkUp = IsLinkUp();
    ParamValue entry(ParamDescriptor(PseudoParam::kConnectionValue), {});
    entry.value.SetArray(std::array{Variant::FromInt64(value), Variant(isLinkUp)});
    // Not under the device lock: the receiver takes the model's lock, and writes take the two the other way round.
    receiver->Receive(ParamValues(std::span(&entry, 1)));
    return isLinkUp;
}

void LDeviceCommunicationInterface::SetReceiver(DeviceCommunicationReceiver* receiver)
{
    const std::scoped_lock lock(mDrainLock);
    mReceiver = receiver;
}

void LDeviceCommunicationInterface::EnableReceiving(bool enable)
{
    const std::scoped_lock lock(mDrainLock);
    mIsReceiving = enable;
}

void LDeviceCommunicationInterface::OnLibraryValues(void* context, std::int32_t, const Variant* values) noexcept
{
    if (!context || !values)
        return;
    auto& self = *static_cast<LDeviceCommunicationInterface*>(context);
    self.mQueue.Enqueue(MakeRC<LParamValuesBatch>(ParamValues(*values)));
    self.mBatchQueued->Set();
}

void LDeviceCommunicationInterface::DeliverBatches()
{
    while (mQueue.GetCount() > 0) {
        // Taken for each batch, so that a talkative device cannot keep receiving from being switched off.
        const std::scoped_lock lock(mDrainLock);
        const auto batch = mQueue.Dequeue();
        if (DeviceCommunicationReceiver* const receiver = mReceiver; receiver && mIsReceiving)
            receiver->Receive(*batch);
    }
}
