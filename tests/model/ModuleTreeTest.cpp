#include "devicecontrol/IRootModule.h"
#include "devicecontrol/LeafParameter.h"
#include "model/ValueBuilders.h"

#include <gmock/gmock.h>

#include <map>

using namespace Kio;
using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

/// The device's parameters in the order in which the controller stores them.
std::vector<RCPtr<LParameterizedModule>> ListParameters(const IDevice& device)
{
    const auto channels = device.GetMidiChannels();
    const auto arp = device.GetArpeggiator();
    std::vector<RCPtr<LParameterizedModule>> list = {channels->GetPadMidiChannel(),
                                                     channels->GetJoystickKnobKeybedSustainMidiChannel(),
                                                     device.GetKeybedOctave()->GetOctave(),
                                                     arp->GetArpOnOff(),
                                                     arp->GetArpMode(),
                                                     arp->GetTimeDivision(),
                                                     arp->GetClockSource(),
                                                     arp->GetLatchOnOff(),
                                                     arp->GetSwing(),
                                                     arp->GetTempoTaps(),
                                                     arp->GetTempo(),
                                                     arp->GetArpOctave()};
    for (int i = 0; i < 2 * 3; ++i)
        list.emplace_back(device.GetJoystick()->GetAxis(i / 3)->GetAxisParam(i % 3));
    for (int i = 0; i < 16; ++i)
        list.emplace_back(device.GetHardwarePad(i)->GetMidiNote());
    for (int i = 0; i < 8 * 3; ++i)
        list.emplace_back(device.GetHardwareKnob(i / 3)->GetKnobParam(i % 3));
    const auto sounds = device.GetInternalSounds();
    const auto shaping = device.GetKeyboardSoundShaping();
    list.insert(list.end(),
                {device.GetKeybedTranspose()->GetTranspose(), sounds->GetKeybedSound(), sounds->GetPadSound(),
                 shaping->GetFilter(), shaping->GetResonance(), shaping->GetReverbAmount(), shaping->GetChorusAmount(),
                 shaping->GetAttack(), shaping->GetRelease(), shaping->GetEqHigh(), shaping->GetEqLow()});
    return list;
}

/// A module that finds its children by name, as a panel does.
template <class Interface>
class View : public Interface {
public:
    std::map<std::string_view, RCPtr<LParameterizedModule>> children;

private:
    RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const override
    {
        const auto child = children.find(slot.name);
        return child == children.end() ? nullptr : child->second;
    }
};

class RootView : public View<IRootModule> {
public:
    RCPtr<IDeviceCommunication> GetDeviceCommunication() const override { return nullptr; }
    Result WriteParamValue(const ParamDescriptor& key, const Variant& value) override
    {
        written.emplace_back(key, value);
        return S_OK;
    }
    void RelayUpB(int a, int b, int c, int d) override { relayed = {a, b, c, d}; }

    std::vector<ParamValue> written;
    std::vector<int> relayed;
};

class Widget : public ISingleByteParameter {
public:
    explicit Widget(std::vector<int>& visits) : mVisits(visits) {}
    void VisitTreeA() override { mVisits.push_back(GetFirstParamID()); }
    void VisitTreeB() override { mVisits.push_back(-GetFirstParamID()); }

private:
    std::vector<int>& mVisits;
};

} // namespace

TEST(ModuleTree, AccessorsIdsAndLookupsAgreeForAnyFirstId)
{
    for (const int first : {0, 1000}) {
        const auto device = LDevice::Create();
        device->SetFirstParamID(nullptr, first, 0);

        const auto parameters = ListParameters(*device);
        ASSERT_EQ(parameters.size(), 69u);
        for (int number = 0; number < 69; ++number) {
            SCOPED_TRACE(number);
            const auto& parameter = parameters[number];
            EXPECT_EQ(parameter->GetFirstParamID(), first + number);
            EXPECT_EQ(device->GetParamModule(first + number), parameter);
            EXPECT_EQ(parameter->GetRoot(), device);
            EXPECT_EQ(parameter->GetParamValueDefault(first + number), number == 10 ? Blob({0, 0}) : Blob({0}));
        }
        for (const int id : {first - 1, first + 69, INT32_MIN, INT32_MAX})
            EXPECT_FALSE(device->GetParamModule(id)) << id;
    }
}

TEST(ModuleTree, LikeChildrenKnowTheirIndexAndOtherIndexesGiveNull)
{
    const auto device = LDevice::Create();
    device->SetFirstParamID(nullptr, 0, 0);

    EXPECT_EQ(device->GetHardwarePad(15)->GetModuleIndex(), 15);
    EXPECT_EQ(device->GetHardwareKnob(7)->GetKnobParam(2)->GetModuleIndex(), 2);
    EXPECT_EQ(device->GetJoystick()->GetAxis(1)->GetModuleIndex(), 1);
    EXPECT_EQ(device->GetArpeggiator()->GetSwing()->GetModuleIndex(), 0);
    EXPECT_FALSE(device->GetHardwarePad(16));
    EXPECT_FALSE(device->GetJoystick()->GetAxis(2));
    EXPECT_FALSE(device->GetHardwareKnob(0)->GetKnobParam(-1));
}

TEST(ModuleTree, DeepestMisplacedModuleThrows)
{
    const auto root = LDevice::Create();
    const std::tuple<RCPtr<LParameterizedModule>, int, std::string> cases[] = {
        {LHardwareKnob::Create(), 35, "LHardwareKnob"},
        {LHardwarePad::Create(), 34, "LHardwarePad"},
        {LJoystickAxis::Create(), 13, "LJoystickAxis"},
        {LSingleByteParameter::Create(), 10, "LSingleByteParameter"},
        {LSingleByteParameter::Create(), 69, "LSingleByteParameter"},
        {LDualMSBLSBParameter::Create(), 9, "LDualMSBLSBParameter"},
        {LArpeggiator::Create(), 20, "LDualMSBLSBParameter"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { std::get<0>(c)->SetFirstParamID(root.Get(), std::get<1>(c), 0); },
                    ThrowsMessage<std::logic_error>(
                        StartsWith("Logic Error : Invalid FirstParamID : " + std::get<2>(c) + "::SetFirstParamID : ")));
    }
}

TEST(ModuleTree, OnlyAParameterTakesAValueAndOnlyForItsOwnId)
{
    const auto device = LDevice::Create();
    device->SetFirstParamID(nullptr, 0, 0);
    const auto tempo = device->GetArpeggiator()->GetTempo();

    EXPECT_THROW(device->SetParamValueLocal(Key(0), Blob({1}), false), std::logic_error);
    EXPECT_THROW(std::ignore = device->GetParamValueLocal(Key(0)), std::logic_error);
    EXPECT_THROW(std::ignore = tempo->GetParamValueLocal(Key(11)), std::logic_error);
    EXPECT_THAT(
        [&] { std::ignore = tempo->GetParamValueDefault(11); },
        ThrowsMessage<std::logic_error>(StartsWith("Logic Error : LDualMSBLSBParameter::GetParamValueDefault")));
}

TEST(ModuleTree, ParameterThatOutlivesItsTreeHasNowhereToWrite)
{
    auto device = LDevice::Create();
    device->SetFirstParamID(nullptr, 0, 0);
    const auto octave = device->GetParamModule(2);
    device.Reset();

    EXPECT_FALSE(octave->GetParent());
    EXPECT_EQ(octave->SetParamValueLocal(Key(2), Blob({1}), false), -1);
    EXPECT_EQ(octave->SetParamValueDirect(Key(2), Blob({1})), E_FAIL);
    EXPECT_TRUE(octave->GetParamValueLocal(Key(2)).IsEmpty());
    EXPECT_TRUE(octave->GetParamValueDirect(Key(2)).IsEmpty());
}

TEST(ModuleTree, ViewsWithMissingOrWrongChildrenAreNumberedSearchedAndWalked)
{
    std::vector<int> visits;
    const auto swing = MakeRC<Widget>(visits);
    const auto arpeggiator = MakeRC<View<IArpeggiator>>();
    arpeggiator->children = {
        {"swing", swing}, {"tempo", MakeRC<Widget>(visits)}, {"arpOctave", MakeRC<Widget>(visits)}};
    const auto device = MakeRC<View<IDevice>>();
    device->children = {{"arpeggiator", arpeggiator}};
    const auto root = MakeRC<RootView>();
    root->children = {{"device", device}};
    root->SetFirstParamID(nullptr, 0, 0);

    EXPECT_EQ(root->GetParamModule(8), swing);
    EXPECT_FALSE(root->GetParamModule(0)) << "its panel is missing";
    EXPECT_FALSE(root->GetParamModule(3)) << "its widget is missing";
    EXPECT_FALSE(root->GetParamModule(10)) << "its widget is of the wrong kind";

    root->VisitTreeA();
    root->VisitTreeB();
    EXPECT_THAT(visits, ElementsAre(8, 11, -8, -11));

    swing->SetParamValue(Key(8), Blob({5}));
    swing->RelayUpA(1, 2, 3, 4);
    EXPECT_THAT(root->written, ElementsAre(Entry(8, Blob({5}))));
    EXPECT_THAT(root->relayed, ElementsAre(1, 2, 3, 4));
}
