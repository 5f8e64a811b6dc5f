/*
 * Checks the client that passes calls on to a library's entry points, and the link on top of it
 * that searches, reads, writes and receives batches, all against a fake library. The client tests
 * run every operation once and compare the list of results. The link tests start without a client
 * and call Connect when they need one; batches then go from the fake library's Report through the
 * link to the Receiver. Delivery runs on another thread than the test's, so the Receiver's two
 * lights set the order between them.
 */
#include "engine/DeviceCommunicationInterface.h"
#include "model/FakeClientLibrary.h"
#include "support/system/ChildProcess.h"
#include "support/system/TemporaryFolder.h"
#include "support/system/WaitUntil.h"

#include <numeric>

using namespace Kio;
using namespace Testing;
using namespace testing;
using Testing::Key;

namespace {

// Calls and expectations share this one value, so a matcher on it also shows that the device is
// passed on unchanged.
const Variant& Device()
{
    static const Variant device(42);
    return device;
}

/// Calls every operation of a client that has a result, in the order of the library's entry points.
std::vector<Result> CallEverything(const DeviceControlClientInterface& client)
{
    // The elements of a braced list are evaluated from left to right, so the calls below happen in
    // the order written, which the test with InSequence needs.
    const ParamRanges ranges({});
    const ParamDescriptors keys({});
    ParamValues values;
    DeviceInfo info;
    return {client.FindDevices({}, values),
            client.FindRemoteDevices({}, values),
            client.ConnectDevice(Device(), nullptr, nullptr),
            client.RequestParamRanges(Device(), ranges),
            client.RequestParamValues(Device(), keys),
            client.GetParamRanges(Device(), ranges, values),
            client.GetParamValues(Device(), keys, values),
            client.GetParamValue(Device(), Key(0), values),
            client.SetParamValue(Device(), Key(0), values),
            client.SetParamValues(Device(), values),
            client.DisconnectDevice(Device()),
            client.GetDeviceInfo(Device(), info)};
}

/// Notes the id of each batch's first entry, once its gate is open.
class Receiver : public DeviceCommunicationReceiver {
public:
    void Receive(const ParamValues& batch) override
    {
        // Set before the wait, so that a test can tell that a batch is under way while the gate
        // still holds it.
        entered.Set();
        gate.Wait();
        ids.push_back(batch.GetEntries().at(0).id);
        // Raised after the id is stored: a test that has seen the last batch counted may read ids,
        // which has no lock.
        ++count;
    }

    TrafficLight entered;
    // Stays open once set: a single Set lets all 300 batches of the backlog test through.
    TrafficLight gate;
    std::vector<int> ids;
    std::atomic<int> count = 0;
};

class DeviceCommunication : public Test {
protected:
    // The client has to exist before a device can be connected, and the receiver is in place
    // before receiving starts. A failed ASSERT leaves only this function, not the test that called
    // it.
    void Connect()
    {
        ASSERT_EQ(mLink->CreateClient(), S_OK);
        ASSERT_EQ(mLink->ConnectDevice(Device()), S_OK);
        mLink->SetReceiver(&mReceiver);
        mLink->EnableReceiving(true);
    }

    // Argument 1, counted from 0, is the list that a search fills in.
    static auto Reply(const Variant& reply, Result result = S_OK)
    {
        return DoAll(SetArgReferee<1>(reply), Return(result));
    }

    NiceMock<FakeClientLibrary> mLibrary;
    Receiver mReceiver;
    // Declared last and so destroyed first, while the receiver and the fake library that it uses
    // still exist.
    RCPtr<LDeviceCommunicationInterface> mLink = MakeRC<LDeviceCommunicationInterface>(FakeClientLibrary::kComplete);
};

TEST(DeviceControlClient, EachOperationReachesItsOwnEntryPoint)
{
    // Each entry point returns a number of its own, so two that are swapped show in the results as
    // well as in the order. The strict mock fails on a call that is not listed.
    StrictMock<FakeClientLibrary> library;
    const InSequence inOrder;
    EXPECT_CALL(library, FindDevices).WillOnce(Return(1));
    EXPECT_CALL(library, FindRemoteDevices).WillOnce(Return(2));
    EXPECT_CALL(library, ConnectDevice).WillOnce(Return(3));
    EXPECT_CALL(library, RequestParamRanges).WillOnce(Return(4));
    EXPECT_CALL(library, RequestParamValues).WillOnce(Return(5));
    EXPECT_CALL(library, GetParamRanges).WillOnce(Return(6));
    EXPECT_CALL(library, GetParamValues).WillOnce(Return(7));
    EXPECT_CALL(library, GetParamValue).WillOnce(Return(8));
    EXPECT_CALL(library, SetParamValue).WillOnce(Return(9));
    EXPECT_CALL(library, SetParamValues).WillOnce(Return(10));
    EXPECT_CALL(library, DisconnectDevice).WillOnce(Return(11));
    EXPECT_CALL(library, GetDeviceInfo).WillOnce(Return(-12));
    // The entry point answers 0 for connected, so 0 and then 1 come out as true and then false.
    EXPECT_CALL(library, IsDeviceConnected(Device())).WillOnce(Return(0)).WillOnce(Return(1));
    // Expected when the client goes out of scope, which is before the mock does.
    EXPECT_CALL(library, ReleaseAll);

    const DeviceControlClientInterface client(FakeClientLibrary::kComplete);
    EXPECT_THAT(CallEverything(client), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12));
    EXPECT_TRUE(client.IsDeviceConnected(Device()));
    EXPECT_FALSE(client.IsDeviceConnected(Device()));
}

TEST(DeviceControlClient, MissingOrDamagedLibraryOrEntryPointFailsTheCall)
{
    const TemporaryFolder folder;
    const std::string whole = ReadFile(BuiltProgram(FakeClientLibrary::kComplete));
    WriteFile(folder / "DeviceControlClient.so", whole.substr(0, whole.size() / 2));
    internal::CaptureStderr();
    EXPECT_THAT(CallEverything(DeviceControlClientInterface("NoSuchLibrary.so")), Each(-1));
    EXPECT_THAT(CallEverything(DeviceControlClientInterface(folder / "DeviceControlClient.so")), Each(-1));
    // The twelve calls on the damaged file give one message between them, and the file that does
    // not exist gives none.
    EXPECT_EQ(internal::GetCapturedStderr(), (folder / "DeviceControlClient.so").string() + ": cut short\n");

    StrictMock<FakeClientLibrary> library(FakeClientLibrary::kConnectOnly);
    EXPECT_CALL(library, ConnectDevice).WillOnce(Return(3));
    const DeviceControlClientInterface client(FakeClientLibrary::kConnectOnly);
    EXPECT_THAT(CallEverything(client), ElementsAre(-1, -1, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_FALSE(client.IsDeviceConnected(Device()));
}

TEST_F(DeviceCommunication, AnswersPseudoParametersItselfOnlyWithoutAClient)
{
    Variant value;
    EXPECT_EQ(mLink->GetParamValue(Key(-9), value), S_OK);
    EXPECT_STREQ(value.GetAsString(), "Vurn");
    EXPECT_EQ(mLink->GetParamValue(Key(-10), value), S_OK);
    EXPECT_STREQ(value.GetAsString(), "Yorvo Lumet Favorite Editor");
    EXPECT_EQ(mLink->GetParamValue(Key(-2), value), S_OK);
    EXPECT_EQ(value, Variant(true));
    // The two failures are told apart: -1 for the pseudo-parameter -8, E_FAIL for id 0.
    EXPECT_EQ(mLink->GetParamValue(Key(-8), value), -1);
    EXPECT_EQ(mLink->GetParamValue(Key(0), value), E_FAIL);
    EXPECT_EQ(mLink->ConnectDevice(Device()), -1);

    Connect();
    EXPECT_EQ(mLink->CreateClient(), S_FALSE);
    // With a client the same id -9 goes to the library, and its result, 5, comes back unchanged.
    EXPECT_CALL(mLibrary, GetParamValue(Device(), Key(-9), _)).WillOnce(Return(5));
    EXPECT_EQ(mLink->GetParamValue(Key(-9), value), 5);
}

TEST_F(DeviceCommunication, WritesNeedAReceiverAndAnIdThatIsNotRefused)
{
    EXPECT_EQ(mLink->SetParamValue(Key(-8), {}), E_FAIL);
    EXPECT_FALSE(mLink->SendConnectionValue(1));
    mLink->SetReceiver(&mReceiver);
    // With a receiver but no client the result for -8 changes from E_FAIL to -1, while id 0 is
    // still refused with E_FAIL.
    EXPECT_EQ(mLink->SetParamValue(Key(-8), {}), -1);
    EXPECT_EQ(mLink->SetParamValue(Key(0), {}), E_FAIL);

    Connect();
    // The ids -14 to -12 are refused even when connected; -15 and -11, on either side of them, go
    // through.
    for (int id = -15; id <= -11; ++id)
        EXPECT_EQ(mLink->SetParamValue(Key(id), {}), id == -15 || id == -11 ? S_OK : E_FAIL) << id;
}

TEST_F(DeviceCommunication, WaitingSearchEndsOnAChangeATimeOutACancelOrAFailure)
{
    Connect();
    const Variant two = List({Variant(1), Variant(2)});
    // The four searches below share these five replies. Neither the blob, which is no list, nor
    // the empty list is a change for a caller that knows no devices; the first list of two is.
    EXPECT_CALL(mLibrary, FindRemoteDevices)
        .WillOnce(Reply(Blob({1, 2, 3, 4, 5})))
        .WillOnce(Reply(List({})))
        .WillOnce(Reply(two))
        .WillOnce(Reply(two))
        .WillOnce(Return(-5));

    DeviceList devices;
    EXPECT_EQ(mLink->FindRemoteDevices({}, devices, 0), S_FALSE);
    EXPECT_EQ(mLink->FindRemoteDevices({}, devices, INT32_MAX), S_OK);
    EXPECT_EQ(devices, (DeviceList{Variant(1), Variant(2)}));
    TrafficLight cancel;
    cancel.Set();
    // The same two devices are no change, so only the light, set beforehand, can end this search.
    EXPECT_EQ(mLink->FindRemoteDevices({}, devices, INT32_MAX, &cancel), S_FALSE);
    // The library's own code, -5, is not handed on; the caller gets E_FAIL.
    EXPECT_EQ(mLink->FindRemoteDevices({}, devices, INT32_MAX), E_FAIL);
}

TEST_F(DeviceCommunication, BacklogOfBatchesIsDeliveredWholeAndInOrder)
{
    Connect();
    std::vector<int> ids(300);
    std::iota(ids.begin(), ids.end(), 0);
    // The gate is still closed, so Report must return while the receiver is held in its first
    // batch, and the others have to queue.
    for (const int id : ids)
        mLibrary.Report(Batch({Entry(id, Blob({1}))}));
    mReceiver.gate.Set();

    ASSERT_TRUE(WaitUntil([&] { return mReceiver.count == 300; }));
    EXPECT_EQ(mReceiver.ids, ids);
}

TEST_F(DeviceCommunication, SwitchingReceivingOffWaitsForTheBatchUnderWayAndDropsLaterOnes)
{
    Connect();
    mLibrary.Report(Batch({Entry(1, Blob({1}))}));
    // Without this wait receiving could be switched off before batch 1 is delivered, and the batch
    // would be dropped.
    mReceiver.entered.Wait();
    // Needs a thread of its own: the call waits for the batch, which waits for the gate that this
    // thread opens below.
    std::jthread switcher([&] {
        mLink->EnableReceiving(false);
        EXPECT_EQ(mReceiver.count, 1);
    });
    mReceiver.gate.Set();
    switcher.join();
    mLibrary.Report(Batch({Entry(2, Blob({1}))}));

    const InSequence inOrder;
    EXPECT_CALL(mLibrary, DisconnectDevice(Device()));
    // The library reports once more while it is being released, and batch 3 must not reach the
    // receiver either.
    EXPECT_CALL(mLibrary, ReleaseAll).WillOnce([&] {
        mLibrary.Report(Batch({Entry(3, Blob({1}))}));
        return S_OK;
    });
    // Takes the link down inside the test, so that the check below also covers what is reported
    // meanwhile.
    mLink.Reset();
    EXPECT_THAT(mReceiver.ids, ElementsAre(1));
}

} // namespace
