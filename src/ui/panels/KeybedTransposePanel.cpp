/*
 * Starts the transposition at none and keeps the note name in step with the combo box. The box
 * sits inside the child "transpose", which is a parameter widget and writes the choice by itself.
 * The handler here therefore only reads the selected index and sets a text.
 */
#include "ui/panels/KeybedTransposePanel.h"

#include "kioframework/controls/ComboBox.h"
#include "ui/RequireChild.h"
#include "ui/widgets/ParameterPanel.h"

using namespace Kio;

namespace {

constexpr const wchar_t* kTransposeName = L"transpose";
constexpr std::array kNoteNames{L"C", L"C#", L"D", L"D#", L"E", L"F", L"F#", L"G", L"G#", L"A", L"A#", L"B"};

// Positions in the list, which begins an octave down.
constexpr int kNoTransposition = 12;
constexpr int kOctaveUp = 24;

} // namespace

Result LKeybedTransposePanel::Initialize()
{
    const Result result = LPanel::Initialize();
    ThrowIfFailed(mHandlers.AddHandler(&LKeybedTransposePanel::OnTransposeSelectionChange, &GetTransposeComboBox(),
                                       NID_SELECTION_CHANGE));
    return result;
}

void LKeybedTransposePanel::RegisterNotificationHandlers()
{
    WriteFactoryValues(*this, {{kTransposeName, kNoTransposition}});
}

LComboBox& LKeybedTransposePanel::GetTransposeComboBox() const
{
    return RequireChild<LComboBox>(RequireChild(*this, kTransposeName), LParameterPanel::kComboBoxName);
}

void LKeybedTransposePanel::OnTransposeSelectionChange()
{
    // Position 19 is a shift of 7: 19 % 12 = 7 reads "G". An index outside 0 to 24, as with no
    // selection, leaves the label as it was.
    const std::int32_t index = GetTransposeComboBox().GetSelectedIndex();
    if (index >= 0 && index <= kOctaveUp)
        RequireChild(*this, L"label").SetText(kNoteNames[static_cast<std::size_t>(index) % kNoteNames.size()]);
}
