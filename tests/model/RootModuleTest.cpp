/*
 * Tests the root module directly, without an engine or its worker. The fixture joins it to a
 * client of the fake library and a cache of 69 values, and collects what its callback reports.
 * Each test then writes, receives or connects, and compares three things: the calls that reach the
 * library, the values read back and the reports.
 */
#include "devicecontrol/RootModule.h"

#include "engine/DeviceCommunicationInterface.h"
#include "model/FakeClientLibrary.h"

using namespace Kio;
using namespace Testing;
using namespace testing;
using Testing::Key;

namespace {

class RootModule : public Test {
protected:
    // Parameters get the keys 100 to 168, so kFirst - 1 and kFirst + 69 are the nearest keys
    // outside.
    static constexpr int kFirst = 100;

    RootModule()
    {
        const auto communication = MakeRC<LDeviceCommunicationInterface>(FakeClientLibrary::kComplete);
        communication->CreateClient();
        mRoot->CreateChildModules();
        // Appends copies, so mReports keeps the order across several callbacks.
        mRoot->Setup([this](auto values) { mReports.insert(mReports.end(), values.begin(), values.end()); },
                     MakeRC<LParamCache>(69), communication, kFirst);
    }

    Variant Read(int id)
    {
        Variant value;
        EXPECT_EQ(mRoot->ReadParamValue(Key(id), value), S_OK);
        return value;
    }

    NiceMock<FakeClientLibrary> mLibrary;
    std::vector<ParamValue> mReports;
    RCPtr<LRootModule> mRoot = MakeRC<LRootModule>(false);
};

TEST_F(RootModule, EveryWriteIsForwardedButOnlyAChangeIsStoredAndReported)
{
    EXPECT_CALL(mLibrary, SetParamValue(_, Key(kFirst + 3), _)).Times(3).WillRepeatedly(Return(-42));
    EXPECT_CALL(mLibrary, SetParamValue(_, Key(kFirst + 69), _)).WillOnce(Return(7));

    // Only the first value is a change. The repeated and the empty one are still sent, and the
    // device's -42 comes back each time without preventing the store.
    for (const Variant& value : {Blob({1}), Blob({1}), Variant()})
        EXPECT_EQ(mRoot->WriteParamValue(Key(kFirst + 3), value), -42);
    EXPECT_EQ(mRoot->WriteParamValue(Key(kFirst + 69), Blob({1})), 7);

    EXPECT_EQ(Read(kFirst + 3), Blob({1}));
    EXPECT_THAT(mReports, ElementsAre(Entry(kFirst + 3, Blob({1}))));
    // Starts filled to show that a failed read also clears the output.
    Variant value(true);
    EXPECT_EQ(mRoot->ReadParamValue(Key(kFirst + 69), value), E_FAIL);
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(RootModule, FailedConnectLeavesItWorkingFromTheCacheUntilOneSucceeds)
{
    const Variant device(5);
    EXPECT_CALL(mLibrary, ConnectDevice(device, _, _)).WillOnce(Return(-9)).WillOnce(Return(2));
    EXPECT_CALL(mLibrary, SetParamValue).Times(0);
    EXPECT_EQ(mRoot->ConnectDevice(device), -9);
    // Nothing is sent after the failed connect, so the result is S_OK and not a device code.
    EXPECT_EQ(mRoot->WriteParamValue(Key(kFirst + 10), Blob({1, 2})), S_OK);
    EXPECT_EQ(mRoot->WriteParamValue(Key(kFirst - 1), Blob({1})), -1);
    EXPECT_EQ(Read(kFirst + 10), Blob({1, 2}));
    EXPECT_THAT(mReports, SizeIs(1));

    EXPECT_CALL(mLibrary, RequestParamRanges(device, List({List({Variant(kFirst), Variant(69)})})));
    EXPECT_CALL(mLibrary, RequestParamValues(device, List({List({Variant(-8), Variant()})})));
    // GoogleMock tries newer expectations first, so this one admits a single write while the ban
    // above still covers all others.
    EXPECT_CALL(mLibrary, SetParamValue(device, Key(kFirst), Blob({3})));
    EXPECT_EQ(mRoot->ConnectDevice(device), 2);
    mRoot->WriteParamValue(Key(kFirst), Blob({3}));
}

TEST_F(RootModule, DeviceValuesAreStoredWithoutEchoAndPseudoParametersPassThrough)
{
    EXPECT_CALL(mLibrary, SetParamValue).Times(0);
    // The first entry equals what the cache already holds and so isn't reported. Id -2 has no
    // place in the cache and is passed on as it is.
    mRoot->Receive(Batch({Entry(kFirst, Blob({0})), Entry(kFirst + 68, Blob({9})), Entry(-2, Variant(true))}));
    EXPECT_EQ(mRoot->WriteParamValue(Key(-4), Variant(77)), S_OK);

    EXPECT_EQ(Read(kFirst + 68), Blob({9}));
    // The written 77 is reported as a 64-bit integer in a list with true.
    EXPECT_THAT(mReports, ElementsAre(Entry(kFirst + 68, Blob({9})), Entry(-2, Variant(true)),
                                      Entry(-4, List({Variant::FromInt64(77), Variant(true)}))));
}

TEST_F(RootModule, ParameterSendsOnlyTheEditorsPseudoModuleKeysToTheDevice)
{
    const auto parameter = mRoot->GetParamModule(kFirst);
    // Each key is expected once over two passes, so only one value of the reported flag leads to a
    // send, though both return 1. The accepted keys run from -256 to -129: -257 and -128 fall just
    // outside, and kFirst + 1 belongs to another parameter.
    EXPECT_CALL(mLibrary, SetParamValue(_, Key(-256), _));
    EXPECT_CALL(mLibrary, SetParamValue(_, Key(-129), _));

    for (const bool reported : {false, true}) {
        for (const auto& [id, result] : {std::pair{-256, 1}, {-129, 1}, {-257, -1}, {-128, -1}, {kFirst + 1, -1}})
            EXPECT_EQ(parameter->SetParamValueLocal(Key(id), Blob({1}), reported), result) << id;
    }
    EXPECT_THAT(mReports, IsEmpty());
}

} // namespace
