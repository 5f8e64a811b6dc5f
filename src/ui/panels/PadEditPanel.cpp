/*
 * Derives a pad's bank and place from its index, and from these the number on its label and its
 * starting note.
 */
#include "ui/panels/PadEditPanel.h"

#include "ui/RequireChild.h"

using namespace Kio;

namespace {

constexpr std::array kFirstNoteOfBank{16, 32};
static_assert(kFirstNoteOfBank.size() * LPadEditPanel::kBankSize == ParameterMap::kPadCount);

} // namespace

void LPadEditPanel::SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index)
{
    // Index 10 is bank 1, place 2: note 32 + 2 = 34 and pad number 3.
    const int firstNote = kFirstNoteOfBank.at(static_cast<std::size_t>(index / kBankSize));
    const int place = index % kBankSize;

    LControl& label = RequireChild(*this, L"label");
    // The label's text is both the format and the target, so the format is used up by the first
    // numbering.
    label.SetText(String::Format(label.GetText(), place + 1));
    LModulePanel::SetFirstParamID(parent, firstParamID, index);
    WriteFactoryValues(*this, {{L"midiNote", firstNote + place}});
}
