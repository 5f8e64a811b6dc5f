#include "devicecontrol/RootModule.h"

using namespace Kio;

LRootModule::~LRootModule()
{
    if (!mCommunication)
        return;
    mCommunication->EnableReceiving(false);
    mCommunication->SetReceiver(nullptr);
    mCommunication->DisconnectDevice();
}

void LRootModule::Setup(ValuesChangedCallback callback, RCPtr<LParamCache> cache,
                        RCPtr<IDeviceCommunication> communication, std::int32_t firstParamID)
{
    mCallback = std::move(callback);
    mCache = std::move(cache);
    mCommunication = std::move(communication);
    SetFirstParamID(nullptr, firstParamID, 0);
    FillCacheWithDefaults();
    mCommunication->SetReceiver(this);
    mCommunication->EnableReceiving(true);
}

Result LRootModule::ConnectDevice(const Variant& device)
{
    mCommunication->DisconnectDevice();
    const Result result = mCommunication->ConnectDevice(device);
    mOffline = Failed(result);
    if (Succeeded(result)) {
        const ParamRange favorite[] = {{GetFirstParamID(), ParameterMap::kParamCount}};
        mCommunication->RequestParamRanges(ParamRanges(favorite));
        mCommunication->RequestParamValue(ParamDescriptor(PseudoParam::kDeviceValue));
    }
    return result;
}

Result LRootModule::WriteParamValue(const ParamDescriptor& key, const Variant& value)
{
    const std::scoped_lock lock(mLock);
    if (key.id == PseudoParam::kConnectionValue)
        return mCommunication->SendConnectionValue(value.GetAsInt64()) ? S_OK : S_FALSE;
    if (mOffline)
        return SetParamValueDirect(key, value);

    if (const auto parameter = GetParamModule(key.id))
        parameter->SetParamValueLocal(key, value, false);
    return mCommunication->SetParamValue(key, value);
}

Result LRootModule::ReadParamValue(const ParamDescriptor& key, Variant& value) const
{
    const std::scoped_lock lock(mLock);
    if (key.id < 0)
        return mCommunication->GetParamValue(key, value);
    if (mOffline) {
        value = GetParamValueDirect(key);
        return S_OK;
    }

    const auto parameter = GetParamModule(key.id);
    value = parameter ? parameter->GetParamValueLocal(key) : Variant();
    return parameter ? S_OK : E_FAIL;
}

void LRootModule::Receive(const ParamValues& batch)
{
    const std::scoped_lock lock(mLock);
    for (const ParamValue& entry : batch.GetEntries())
        ReceiveValue(entry);
}

void LRootModule::ReceiveValue(const ParamValue& entry)
{
    if (const auto parameter = GetParamModule(entry.id)) {
        parameter->SetParamValueLocal(entry, entry.value, true);
        return;
    }
    if (entry.id == PseudoParam::kLinkUp && entry.value.GetAsBool())
        VisitTreeA();
    NotifyValueChanged(entry, entry.value);
}

void LRootModule::NotifyValueChanged(const ParamDescriptor& key, const Variant& value)
{
    const ParamValue report[] = {{key, value}};
    CallValuesChanged(report);
}

void LRootModule::CallValuesChanged(std::span<const ParamValue> values)
{
    if (mCallback)
        mCallback(values);
}

Result LRootModule::SetParamValue(const ParamDescriptor& key, const Variant& value)
{
    return SetParamValueDirect(key, value);
}

Result LRootModule::SetParamValueDirect(const ParamDescriptor& key, const Variant& value)
{
    const std::scoped_lock lock(mLock);
    const ParamDescriptor cacheKey = ToCacheKey(key);
    if (cacheKey.id < 0)
        return DeviceResult::kNoTarget;
    if (value.IsEmpty())
        return S_OK;

    const Result result = mCache->Set(cacheKey, value, true);
    if (result == S_OK)
        NotifyValueChanged(key, value);
    return Failed(result) ? result : S_OK;
}

Variant LRootModule::GetParamValue(const ParamDescriptor& key) const
{
    return GetParamValueDirect(key);
}

Variant LRootModule::GetParamValueDirect(const ParamDescriptor& key) const
{
    const std::scoped_lock lock(mLock);
    Variant value;
    mCache->Get(ToCacheKey(key), value);
    return value;
}

/// An id that is no parameter gives the default key, whose index is negative.
ParamDescriptor LRootModule::ToCacheKey(const ParamDescriptor& key) const
{
    const std::int64_t index = std::int64_t{key.id} - GetFirstParamID();
    if (index < 0 || index >= ParameterMap::kParamCount)
        return {};
    return ParamDescriptor(static_cast<std::int32_t>(index), key.subKey);
}

void LRootModule::FillCacheWithDefaults()
{
    for (std::int32_t index = 0; index < ParameterMap::kParamCount; ++index) {
        const std::int32_t id = GetFirstParamID() + index;
        if (const auto parameter = GetParamModule(id))
            mCache->Set(ParamDescriptor(index), parameter->GetParamValueDefault(id), false);
    }
}
