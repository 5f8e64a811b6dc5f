// The engine's connection to the device, and the worker that watches it and the library's device list.

#include "devicecontrol/RootModule.h"
#include "engine/RootModuleEngine.h"
#include "kioframework/threading/MethodWorker.h"

using namespace Kio;

namespace {

constexpr int kWorkerStopTimeoutMs = 10'000;
constexpr int kWaitingSearchesInARow = 8;

} // namespace

Result LRootModuleEngine::SetEnabled(bool enable)
{
    if (enable == mIsEnabled)
        return S_OK;
    if (!enable) {
        mIsEnabled = false;
        StopWorkerIfIdle();
        return S_OK;
    }
    if (!mIsInitialized)
        return E_FAIL;

    if (!mFirstSearchResult) {
        DeviceList devices;
        mFirstSearchResult = mCommunication->FindRemoteDevices({}, devices, 0);
    }
    if (Succeeded(*mFirstSearchResult)) {
        mIsEnabled = true;
        StartWorker();
    }
    return *mFirstSearchResult;
}

Result LRootModuleEngine::QueryDevice(DeviceList& devices)
{
    const std::scoped_lock lock(mLock);
    if (mIsEnabled) {
        devices = mDevices.listed;
        return S_OK;
    }
    mDevices.listed.Clear();
    return std::min(mCommunication->FindRemoteDevices({}, mDevices.listed, 0), S_OK);
}

Result LRootModuleEngine::FindDevices(DeviceList& devices)
{
    return mCommunication->FindDevices({}, devices);
}

Result LRootModuleEngine::ConnectDevice(const Variant& device, bool keepOnFailure)
{
    if (!mIsInitialized)
        return E_FAIL;

    std::unique_lock lock(mLock);
    Disconnect();
    const Result result = mModel->ConnectDevice(device);
    const bool watch = (Succeeded(result) || keepOnFailure) && NeedsWatching(device);
    if (Succeeded(result) || watch)
        mDevices.current = device;
    mDevices.isConnecting = Failed(result) && watch;
    UpdateConnectionState();
    // Starting may wait for a stopping worker, which may need the lock to get there.
    lock.unlock();

    if (watch)
        StartWorker();
    StopWorkerIfIdle();
    return result;
}

Result LRootModuleEngine::DisconnectDevice()
{
    if (!mIsInitialized)
        return E_FAIL;
    const Result result = Disconnect();
    UpdateConnectionState();
    StopWorkerIfIdle();
    return result;
}

Result LRootModuleEngine::Disconnect()
{
    const std::scoped_lock lock(mLock);
    mDevices.isConnecting = false;
    mDevices.pending.Clear();
    mDevices.current.Clear();
    return mCommunication->DisconnectDevice();
}

bool LRootModuleEngine::NeedsWatching(const Variant& device)
{
    DeviceInfo info;
    return !device.IsEmpty() && Succeeded(mCommunication->GetDeviceInfo(device, info)) && info.needsWatching;
}

bool LRootModuleEngine::CurrentDeviceNeedsWatching()
{
    const std::scoped_lock lock(mLock);
    return NeedsWatching(mDevices.current);
}

LRootModuleEngine::DeviceConnectionState LRootModuleEngine::EvaluateConnectionState()
{
    if (mCommunication->IsConnected())
        return DeviceConnectionState::Connected;
    if (mDevices.isConnecting)
        return DeviceConnectionState::Connecting;
    if (!mReconnectsLostDevice || !CurrentDeviceNeedsWatching())
        return DeviceConnectionState::NoDevice;

    if (mState == DeviceConnectionState::Connected)
        mDevices.pending = mDevices.current;
    return mDevices.pending.IsEmpty() ? DeviceConnectionState::NoDevice : DeviceConnectionState::Lost;
}

void LRootModuleEngine::UpdateConnectionState()
{
    const std::scoped_lock lock(mLock);
    SetConnectionState(EvaluateConnectionState());
}

void LRootModuleEngine::SetConnectionState(DeviceConnectionState state)
{
    if (mState.exchange(state) != state)
        mCenter->Post(NID_DEVICE_CONNECTION_STATE_CHANGE, LHolder<DeviceConnectionState>::Create(state));
}

Result LRootModuleEngine::StartWorker()
{
    if (IsWorkerRunning()) {
        if (!mWorker.stopRequest.IsSet())
            return S_FALSE;
        if (!WaitWorkerStopped())
            return E_FAIL;
    }
    mWorker.stopRequest.Reset();
    // A new event each time: the last run may have yet to set its own.
    mWorker.finished = MakeRC<LEvent>();
    const auto job = MakeRC<LMethodWorker<LRootModuleEngine>>(*this, &LRootModuleEngine::OnWork);
    return mWorker.threader.StartWork(job, nullptr, mWorker.finished);
}

bool LRootModuleEngine::WaitWorkerStopped()
{
    mWorker.stopRequest.Set();
    return !IsWorkerRunning() || mWorker.finished->Wait(kWorkerStopTimeoutMs);
}

void LRootModuleEngine::StopWorkerIfIdle()
{
    if (!IsWorkerRunning() || mWorker.stopRequest.IsSet() || mIsEnabled)
        return;
    const std::scoped_lock lock(mLock);
    if (mState == DeviceConnectionState::NoDevice ||
        (mState == DeviceConnectionState::Connected && !CurrentDeviceNeedsWatching()))
        mWorker.stopRequest.Set();
}

void LRootModuleEngine::OnWork()
{
    int waitingSearchesLeft = kWaitingSearchesInARow;
    bool searchesOnce = false;
    while (!mWorker.stopRequest.IsSet()) {
        if (CurrentDeviceNeedsWatching())
            Reconnect();

        if (mIsEnabled && waitingSearchesLeft > 0) {
            --waitingSearchesLeft;
            AwaitDeviceListChange();
            continue;
        }
        if (mIsEnabled) {
            const Result result = SearchDevicesOnce();
            // The library asks for another immediate search with S_FALSE; a failure changes nothing about that.
            if (Succeeded(result))
                searchesOnce = result == S_FALSE;
            waitingSearchesLeft = searchesOnce ? 0 : kWaitingSearchesInARow;
        }
        mWorker.stopRequest.Wait(mPollIntervalMs);
    }
}

void LRootModuleEngine::Reconnect()
{
    const std::scoped_lock lock(mLock);
    UpdateConnectionState();
    const bool isLost = mState == DeviceConnectionState::Lost;
    if (!isLost && mState != DeviceConnectionState::Connecting)
        return;

    const Variant& device = isLost ? mDevices.pending : mDevices.current;
    if (device.IsEmpty() || Failed(mModel->ConnectDevice(device)))
        return;
    mDevices.pending.Clear();
    mDevices.isConnecting = false;
    SetConnectionState(DeviceConnectionState::Connected);
}

void LRootModuleEngine::AwaitDeviceListChange()
{
    std::unique_lock lock(mLock);
    DeviceList devices = mDevices.listed;
    lock.unlock();

    if (mCommunication->FindRemoteDevices({}, devices, mPollIntervalMs, &mWorker.stopRequest) == S_OK)
        SetDeviceList(std::move(devices));
}

Result LRootModuleEngine::SearchDevicesOnce()
{
    DeviceList devices;
    const Result result = mCommunication->FindDevicesOnce({}, devices);
    if (Succeeded(result))
        SetDeviceList(std::move(devices));
    return result;
}

void LRootModuleEngine::SetDeviceList(DeviceList devices)
{
    const std::scoped_lock lock(mLock);
    if (mWorker.stopRequest.IsSet() || devices == mDevices.listed)
        return;
    mDevices.listed = std::move(devices);
    mCenter->Post(NID_REMOTE_DEVICE_LIST_CHANGE, LHolder<int>::Create(static_cast<int>(mDevices.listed.GetCount())));
}
