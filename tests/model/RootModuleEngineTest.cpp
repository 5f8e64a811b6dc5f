/*
 * Puts the root module engine through starts, writes, searches and connection losses, and checks
 * its return values, its stored favorite and the notifications it posts. A listener on the default
 * notification center sorts these by parameter type, and tests read them through Posted(), which
 * runs an idle pass first. Tests with the fake library steer its replies through atomics, because
 * the engine's worker searches and reconnects while the test body runs. They therefore wait for a
 * condition wherever the worker has to act.
 */
#include "model/EngineFixture.h"
#include "model/FakeClientLibrary.h"
#include "support/system/WaitUntil.h"

using namespace Kio;
using namespace Testing;
using namespace testing;
using Testing::Key;
using State = LRootModuleEngine::DeviceConnectionState;

namespace {

/// Keeps what the engine posts.
class Listener : public LNotificationClient {
public:
    void Listen()
    {
        const auto center = LNotificationCenterManager::GetDefaultCenter();
        for (const auto id :
             {NID_PARAM_MODULE_STATE_CHANGE, NID_DEVICE_CONNECTION_STATE_CHANGE, NID_REMOTE_DEVICE_LIST_CHANGE})
            mHandlers.AddHandler(&Listener::OnPosted, center, id);
    }

    std::vector<ParamValue> pairs;
    std::vector<std::vector<ParamValue>> batches;
    std::vector<State> states;
    std::vector<int> deviceCounts;

private:
    // Sorts by parameter type, not by notification id. The vectors only grow, so expectations
    // cover everything since the fixture was built.
    void OnPosted(const RCPtr<LNotification>& notification)
    {
        if (const auto* pair = notification->GetParameterAs<LParamValuePair>())
            pairs.emplace_back(pair->GetKey(), pair->GetValue());
        if (const auto* batch = notification->GetParameterAs<LParamValuesBatch>())
            batches.push_back(batch->GetEntries());
        if (const auto* state = notification->GetParameterAs<LHolder<State>>())
            states.push_back(state->GetValue());
        if (const auto* count = notification->GetParameterAs<LHolder<int>>())
            deviceCounts.push_back(count->GetValue());
    }

    LNotificationHandler<Listener> mHandlers{*this};
};

class Engine : public EngineFixture {
protected:
    Engine() { mListener->Listen(); }

    /// Runs an idle pass and gives all that has been delivered so far.
    const Listener& Posted()
    {
        LNotificationCenterManager::GetInstance()->ProcessIdle(false);
        return *mListener;
    }

    RCPtr<Listener> mListener = MakeRC<Listener>();
};

/// A link that is connected only while the test says so.
class UnsteadyCommunication : public LDeviceCommunicationInterface {
public:
    UnsteadyCommunication() : LDeviceCommunicationInterface(FakeClientLibrary::kComplete) {}
    bool IsConnected() const override { return connected; }

    // Atomic because the test body and the worker's connect attempts both change it.
    std::atomic<bool> connected = true;
};

class EngineWithLibrary : public Engine {
protected:
    // In milliseconds, 60 * 60 * 1000. With this poll interval a test can finish only if the
    // sleeping worker is woken.
    static constexpr int kHour = 3'600'000;

    EngineWithLibrary()
    {
        // The reply is filled before the counter rises, so a test that sees mSearches move knows
        // that a list was built. A count of 3 gives three equal entries.
        ON_CALL(mLibrary, FindRemoteDevices).WillByDefault([this](auto, Variant& reply) {
            const std::vector<Variant> devices(mDeviceCount, Variant(1));
            reply.SetArray(devices);
            ++mSearches;
            return mSearchResult.load();
        });
        ON_CALL(mLibrary, GetDeviceInfo(mWatched, _)).WillByDefault([](auto&, std::uint8_t* record) {
            record[252] = 1;
            return S_OK;
        });
        // The link follows the outcome: a successful attempt leaves it connected and a failed one
        // leaves it down. Only mWatched is answered this way.
        ON_CALL(mLibrary, ConnectDevice(mWatched, _, _)).WillByDefault([this] {
            return (mLink->connected = mIsReachable.load()) ? S_OK : E_FAIL;
        });
    }

    // The engine has to stop here, because the lambdas above use members of this class, which are
    // destroyed before the base destructor runs.
    ~EngineWithLibrary() override { StopEngine(); }

    void Start(int pollIntervalMs = 1) { StartEngine({mLink, pollIntervalMs, true}); }

    NiceMock<FakeClientLibrary> mLibrary;
    const Variant mWatched{7};
    std::atomic<int> mDeviceCount = 0;
    std::atomic<int> mSearches = 0;
    std::atomic<Result> mSearchResult = S_OK;
    std::atomic<bool> mIsReachable = true;
    const RCPtr<UnsteadyCommunication> mLink = MakeRC<UnsteadyCommunication>();
};

TEST_F(Engine, WithoutTheLibraryItConnectsAndReportsEveryChange)
{
    StartEngine();
    EXPECT_THAT(Posted().states, ElementsAre(State::Connected));
    // 69 values fill 70 bytes because parameter 10 takes two. Ids above it therefore sit one byte
    // further on, so id 68 is byte 69.
    ASSERT_THAT(Posted().batches, ElementsAre(SizeIs(69)));
    EXPECT_EQ(Posted().batches[0][10], Entry(10, Blob({0, 0})));
    EXPECT_EQ(GetFavorite(), ValueBytes(70, 0));

    EXPECT_EQ(mEngine->CallDevice(Key(4), Blob({3})), S_OK);
    // Repeating a value succeeds but posts nothing, hence the single entry for id 4 below.
    EXPECT_EQ(mEngine->CallDevice(Key(4), Blob({3})), S_OK);
    // The listener isn't registered for this id, so the pair for id 5 is the engine's own report
    // and not an echo of the request.
    LNotificationCenterManager::GetDefaultCenter()->Distribute(NID_PARAM_MODULE_CHANGE_REQ,
                                                               MakeRC<LParamValuePair>(Key(5), Blob({6})));
    EXPECT_THAT(Posted().pairs, ElementsAre(Entry(4, Blob({3})), Entry(5, Blob({6}))));

    EXPECT_EQ(mEngine->SetEnabled(true), E_FAIL);
    EXPECT_FALSE(mEngine->IsWorkerRunning());
    DeviceList devices;
    EXPECT_EQ(mEngine->QueryDevice(devices), E_FAIL);
}

TEST_F(Engine, RefusesWritesBeforeInitializeAndWhileOffline)
{
    EXPECT_EQ(MakeRC<LRootModuleEngine>()->CallDevice(Key(0), Blob({1})), E_FAIL);

    StartEngine({MakeRC<BrokenCommunication>()});
    EXPECT_EQ(mEngine->CallDevice(Key(0), Blob({1})), E_FAIL);
    EXPECT_EQ(GetFavorite(), ValueBytes(70, 0));
    // The refused start posts no state either, not just no values.
    EXPECT_THAT(Posted().states, IsEmpty());
    EXPECT_THAT(Posted().pairs, IsEmpty());
}

TEST_F(Engine, TwoValuesArePostedSinglyAndThreeAsOneBatch)
{
    StartEngine();
    const std::vector values = {Entry(1, Blob({1})), Entry(2, Blob({2})), Entry(3, Blob({3}))};
    mEngine->OnRootModuleValuesChanged(std::span(values).first(2));
    mEngine->OnRootModuleValuesChanged(values);
    EXPECT_THAT(Posted().pairs, ElementsAre(values[0], values[1]));
    // The wildcard stands for the batch of all values posted at the start.
    EXPECT_THAT(Posted().batches, ElementsAre(_, values));
}

TEST_F(Engine, ReadingReplacesOrOverlaysTheList)
{
    StartEngine();
    SetFavorite(CountingFrom(0));
    Array<ParamValue> values = {Entry(50, {}), Entry(51, {}), Entry(52, {})};
    // The range is a first id and a count, and the last argument is the index to write at. Index 1
    // is overwritten, while two values at index 3 grow the list from three entries to five. Id 69
    // lies past the last parameter and comes out empty.
    mEngine->ReadParamValues({1, 1}, values, 1);
    mEngine->ReadParamValues({68, 2}, values, 3);
    EXPECT_EQ(values, (Array<ParamValue>{Entry(50, {}), Entry(1, Blob({1})), Entry(52, {}), Entry(68, Blob({69})),
                                         Entry(69, {})}));
    // Without an index the old entries are dropped. Parameter 10 yields its two bytes.
    mEngine->ReadParamValues({10, 1}, values);
    EXPECT_EQ(values, (Array<ParamValue>{Entry(10, Blob({10, 11}))}));
}

TEST_F(EngineWithLibrary, FailedFirstSearchKeepsItDisabledForGood)
{
    Start();
    mSearchResult = -5;
    EXPECT_EQ(mEngine->SetEnabled(true), E_FAIL);
    // The library would succeed now, but the search count stays at 1: the second call fails
    // without searching again.
    mSearchResult = S_OK;
    EXPECT_EQ(mEngine->SetEnabled(true), E_FAIL);
    EXPECT_EQ(mSearches, 1);
    EXPECT_FALSE(mEngine->IsWorkerRunning());
}

TEST_F(EngineWithLibrary, WorkerPostsEachChangeOfTheDeviceListOnceInEitherKindOfSearch)
{
    Start();
    ASSERT_TRUE(Succeeded(mEngine->SetEnabled(true)));
    EXPECT_EQ(mEngine->SetEnabled(true), S_OK);
    std::vector<int> expected;
    // The count starts at 0 and no 0 is expected first, so an initially empty list must post
    // nothing. The 0 in the middle checks that emptying the list is posted.
    for (const int count : {2, 0, 3}) {
        // Enough searches for a whole round. After the first, S_FALSE keeps the worker to immediate searches.
        const int searches = mSearches;
        ASSERT_TRUE(WaitUntil([&] { return mSearches > searches + 20; }));
        mDeviceCount = count;
        expected.push_back(count);
        // Waiting for at least the expected size lets a surplus post through, and the comparison
        // after the loop catches it.
        ASSERT_TRUE(WaitUntil([&] { return Posted().deviceCounts.size() >= expected.size(); }));
        mSearchResult = S_FALSE;
    }
    EXPECT_EQ(Posted().deviceCounts, expected);

    DeviceList devices;
    EXPECT_EQ(mEngine->QueryDevice(devices), S_OK);
    EXPECT_EQ(devices.GetCount(), 3u);
}

TEST_F(EngineWithLibrary, SleepingWorkerStopsAtOnceAndCanBeStartedAgain)
{
    Start(kHour);
    for (int round = 0; round < 50; ++round) {
        const int searches = mSearches;
        mEngine->SetEnabled(true);
        ASSERT_TRUE(WaitUntil([&] { return mSearches > searches; }));
        mEngine->SetEnabled(false);
    }
    // Disabling doesn't promise that the worker has ended by the time the call returns, so its end
    // is waited for.
    EXPECT_TRUE(WaitUntil([&] { return !mEngine->IsWorkerRunning(); }));
    mEngine->SetEnabled(true);
    StopEngine();
    // The one reference left is mLink itself.
    EXPECT_EQ(mLink->GetRefCount(), 1) << "the engine and its model are gone";
}

TEST_F(EngineWithLibrary, WorkerRetriesAFailedConnectAndReconnectsALostDevice)
{
    Start();
    mIsReachable = false;
    EXPECT_EQ(mEngine->ConnectDevice(mWatched, false), E_FAIL);
    EXPECT_FALSE(mEngine->IsWorkerRunning());
    // The second argument decides about retries: with false a failed connect leaves no worker,
    // with true the worker keeps trying.
    EXPECT_EQ(mEngine->ConnectDevice(mWatched, true), E_FAIL);
    EXPECT_EQ(mEngine->CallDevice(Key(0), Blob({1})), E_FAIL);
    mIsReachable = true;
    ASSERT_TRUE(WaitUntil([&] { return mEngine->AcceptsWrites(); }));

    // Cleared before the link drops, or the worker could reconnect before the test sees the loss.
    mIsReachable = false;
    mLink->connected = false;
    ASSERT_TRUE(WaitUntil([&] { return !mEngine->AcceptsWrites(); }));
    mIsReachable = true;
    ASSERT_TRUE(WaitUntil([&] { return mEngine->AcceptsWrites(); }));

    mEngine->DisconnectDevice();
    EXPECT_TRUE(WaitUntil([&] { return !mEngine->IsWorkerRunning(); }));
    // The first Connected comes from the start, NoDevice from the connect without retry and
    // Connecting from the one with it. The closing disconnect adds nothing.
    EXPECT_THAT(Posted().states, ElementsAre(State::Connected, State::NoDevice, State::Connecting, State::Connected,
                                             State::Lost, State::Connected));
}

TEST_F(EngineWithLibrary, FailedWriteIsStoredAndHasTheConnectionExamined)
{
    Start();
    mLink->connected = false;
    EXPECT_CALL(mLibrary, SetParamValue).WillOnce(Return(-6));
    // The caller gets the device's own error, yet byte 0 changes and the state falls to NoDevice.
    EXPECT_EQ(mEngine->CallDevice(Key(0), Blob({1})), -6);
    EXPECT_EQ(GetFavorite()[0], 1);
    EXPECT_EQ(mEngine->GetConnectionState(), State::NoDevice);
}

TEST_F(EngineWithLibrary, FavoriteIsStoredWholeThoughTheDeviceIsLostMeanwhile)
{
    Start();
    mLink->connected = false;
    EXPECT_CALL(mLibrary, SetParamValue).WillRepeatedly(Return(E_FAIL));
    // The empty value keeps its place, so 3 lands in byte 2. The first call succeeds although each
    // send fails. The second is refused, and byte 0 stays 1 instead of becoming 9.
    EXPECT_TRUE(mEngine->WriteFavorite(std::array{Blob({1}), Variant(), Blob({3})}));
    EXPECT_FALSE(mEngine->WriteFavorite(std::array{Blob({9})}));
    ValueBytes expected = {1, 0, 3};
    expected.resize(70);
    EXPECT_EQ(GetFavorite(), expected);
}

TEST_F(EngineWithLibrary, CanBeEditedAndReleasedWhileTheDeviceKeepsReporting)
{
    Start();
    // Leaving the test body, even through a failed assertion, requests the stop and joins, so the
    // thread ends before the fixture's library is destroyed.
    std::jthread device([&](const std::stop_token& stop) {
        // Bursts, a poll apart: an unbroken flood would only grow the queue.
        EXPECT_TRUE(WaitUntil([&] {
            for (const std::uint8_t value : {2, 3, 4, 5})
                mLibrary.Report(Batch({Entry(1, Blob({value})), Entry(-2, Variant(true))}));
            return stop.stop_requested();
        }));
    });
    for (int round = 0; round < 20; ++round) {
        mEngine->SetEnabled(true);
        SetFavorite(CountingFrom(0));
        // SetFavorite puts 1 in byte 1 and the device reports 2 to 5, so any other value than 1
        // shows that a report arrived after the edit.
        ASSERT_TRUE(WaitUntil([&] { return GetFavorite()[1] != 1; }));
        Start();
    }
}

} // namespace
