/*
 * Derives a knob's bank and place from its index, and from these its label and starting controller
 * number.
 */
#include "ui/panels/KnobEditPanel.h"

#include "ui/RequireChild.h"

using namespace Kio;

namespace {

struct Bank {
    const wchar_t* labelFormat;
    int firstController;
};

constexpr std::array kBanks{Bank{L"A%d", 48}, Bank{L"B%d", 64}};
static_assert(kBanks.size() * LKnobEditPanel::kBankSize == ParameterMap::kKnobCount);

} // namespace

void LKnobEditPanel::SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index)
{
    // Index 5 is bank 1, place 1: label "B2" and controller 64 + 1 = 65. An index of 8 or more
    // makes at() throw before anything has changed.
    const Bank& bank = kBanks.at(static_cast<std::size_t>(index / kBankSize));
    const int place = index % kBankSize;

    RequireChild(*this, L"knobNameLabel").SetText(String::Format(bank.labelFormat, place + 1));
    LModulePanel::SetFirstParamID(parent, firstParamID, index);
    WriteFactoryValues(
        *this, {{L"ccValuePanel", bank.firstController + place}, {L"minValuePanel", 0}, {L"maxValuePanel", 127}});
}

RCPtr<LParameterizedModule> LKnobEditPanel::FindChildModule(const ChildSlot& slot) const
{
    // The skin's names differ from the parameter map's here: each child carries the slot's name
    // with "Panel" added.
    return FindChild<LParameterizedModule>(String(slot.name) + L"Panel");
}
