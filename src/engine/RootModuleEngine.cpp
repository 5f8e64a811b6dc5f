// The engine's life and the favorite's values. The connection and the worker are in RootModuleEngineConnection.cpp.

#include "engine/RootModuleEngine.h"

#include "devicecontrol/RootModule.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/objectbase/Exception.h"

using namespace Kio;

namespace {

constexpr std::size_t kSmallestBatch = 3;

struct InstanceHolder {
    std::mutex mutex;
    RCPtr<LRootModuleEngine> engine;
};

InstanceHolder& GetInstanceHolder()
{
    static InstanceHolder holder;
    return holder;
}

} // namespace

LRootModuleEngine::LRootModuleEngine() : LRootModuleEngine(Options()) {}

LRootModuleEngine::LRootModuleEngine(const Options& options)
    : mPollIntervalMs(options.pollIntervalMs),
      mReconnectsLostDevice(options.reconnectsLostDevice),
      mCommunication(options.communication ? options.communication : MakeRC<LDeviceCommunicationInterface>())
{
}

LRootModuleEngine::~LRootModuleEngine()
{
    // Both threads reach the model and this object without holding them, so both must be done before anything goes.
    mWorker.stopRequest.Set();
    mWorker.threader.Stop();
    mCommunication->EnableReceiving(false);
}

RCPtr<LRootModuleEngine> LRootModuleEngine::GetInstance()
{
    InstanceHolder& holder = GetInstanceHolder();
    const std::scoped_lock lock(holder.mutex);
    return holder.engine;
}

void LRootModuleEngine::SetInstance(RCPtr<LRootModuleEngine> engine)
{
    InstanceHolder& holder = GetInstanceHolder();
    const std::scoped_lock lock(holder.mutex);
    // The old engine leaves with the argument, outside the lock.
    std::swap(holder.engine, engine);
}

void LRootModuleEngine::Initialize(std::int32_t firstParamID)
{
    if (mIsInitialized)
        ThrowLogicError("The engine is initialized already");
    mCenter = LNotificationCenterManager::GetDefaultCenter();
    ThrowIfFailed(
        mHandlers.AddHandler(&LRootModuleEngine::OnParamModuleChangeReq, mCenter, NID_PARAM_MODULE_CHANGE_REQ));

    DeviceList devices;
    const bool offline = Failed(mCommunication->CreateClient());
    if (!offline)
        FindDevices(devices);

    mModel = MakeRC<LRootModule>(offline);
    mModel->CreateChildModules();
    mModel->Setup([this](std::span<const ParamValue> values) { OnRootModuleValuesChanged(values); },
                  MakeRC<LParamCache>(ParameterMap::kParamCount), mCommunication, firstParamID);
    mIsInitialized = true;

    OnRootModuleValuesChanged(ReadFavorite());
    if (!devices.IsEmpty())
        ConnectDevice(devices[0], false);
}

std::int32_t LRootModuleEngine::GetFirstParamID() const
{
    return mModel ? mModel->GetFirstParamID() : 0;
}

Result LRootModuleEngine::CallDevice(const ParamDescriptor& key, const Variant& value)
{
    if (!AcceptsWrites())
        return E_FAIL;
    const Result result = mModel->WriteParamValue(key, value);
    if (Failed(result))
        UpdateConnectionState();
    return result;
}

bool LRootModuleEngine::WriteFavorite(std::span<const Variant> values)
{
    if (!AcceptsWrites())
        return false;

    bool didDeviceFail = false;
    std::int32_t id = GetFirstParamID();
    for (const Variant& value : values) {
        if (!value.IsEmpty() && Failed(mModel->WriteParamValue(ParamDescriptor(id), value)))
            didDeviceFail = true;
        ++id;
    }
    if (didDeviceFail)
        UpdateConnectionState();
    return true;
}

Result LRootModuleEngine::ReadParamValues(ParamRange range, Array<ParamValue>& values, std::int32_t appendIndex) const
{
    if (appendIndex < 0)
        values.Clear();
    if (!mModel)
        return E_FAIL;

    const auto start = static_cast<std::uint32_t>(std::max(appendIndex, 0));
    const auto count = static_cast<std::uint32_t>(std::max(range.count, 0));
    values.SetCount(std::max(values.GetCount(), start + count));
    for (std::uint32_t i = 0; i < count; ++i) {
        ParamValue& entry = values[start + i];
        entry = {ParamDescriptor(range.firstID + static_cast<std::int32_t>(i)), {}};
        mModel->ReadParamValue(entry, entry.value);
    }
    return S_OK;
}

Array<ParamValue> LRootModuleEngine::ReadFavorite() const
{
    Array<ParamValue> values;
    ReadParamValues({GetFirstParamID(), ParameterMap::kParamCount}, values);
    return values;
}

Array<ParamValue> LRootModuleEngine::ReadValidFavorite() const
{
    Array<ParamValue> values = ReadFavorite();
    const auto isValid = [this](const ParamValue& entry) {
        return ParameterMap::IsValidValue(entry.id - GetFirstParamID(), entry.value);
    };
    if (!std::ranges::all_of(values, isValid))
        values.Clear();
    return values;
}

Result LRootModuleEngine::OnRootModuleValuesChanged(std::span<const ParamValue> values)
{
    if (!mCenter)
        return E_FAIL;
    if (values.size() >= kSmallestBatch)
        return mCenter->Post(NID_PARAM_MODULE_STATE_CHANGE, MakeRC<LParamValuesBatch>(ParamValues(values)));

    Result result = S_OK;
    for (const ParamValue& entry : values)
        result = mCenter->Post(NID_PARAM_MODULE_STATE_CHANGE, MakeRC<LParamValuePair>(entry, entry.value));
    return result;
}

void LRootModuleEngine::OnParamModuleChangeReq(const RCPtr<LNotification>& notification)
{
    if (const auto* request = notification->GetParameterAs<LParamValuePair>())
        CallDevice(request->GetKey(), request->GetValue());
}
