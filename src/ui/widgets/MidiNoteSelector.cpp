/*
 * Keeps the panel's value equal to that of its number box and derives the two labels from it. A
 * value set from outside goes through the box first, and the panel keeps what the box returns. A
 * change in the box arrives as a notification, which copies the value to the panel and renews the
 * labels.
 */
#include "ui/widgets/MidiNoteSelector.h"

#include "kioframework/controls/NumericUpDown.h"
#include "ui/RequireChild.h"
#include "ui/widgets/WholeNumber.h"

using namespace Kio;

namespace {

constexpr double kHighestNote = 127;
constexpr int kNotesInOctave = 12;

} // namespace

Result LMidiNoteSelector::Initialize()
{
    const Result result = LPanel::Initialize();
    if (Failed(result))
        return result;

    mNumberBox = &RequireChild<LNumericUpDown>(*this, L"numericUpDown");
    // Box and panel need the same range, since they exchange normalized values and the labels
    // convert them with the panel's range.
    mNumberBox->SetRange(0, kHighestNote, Taper::Linear);
    SetRange(0, kHighestNote, Taper::Linear);
    // The skin may have given the selector a value before the box was known.
    mNumberBox->SetValue(GetValue());
    // Called directly, because the handler that would do it is added only afterwards.
    UpdateNoteLabels();
    ThrowIfFailed(mHandlers.AddHandler(&LMidiNoteSelector::OnValueChange, mNumberBox, NID_VALUE_CHANGE));
    return result;
}

double LMidiNoteSelector::SetValue(double normalized)
{
    // Until Initialize has found the box, the panel stores the value as given.
    return LPanel::SetValue(mNumberBox ? mNumberBox->SetValue(normalized) : normalized);
}

void LMidiNoteSelector::OnValueChange()
{
    // The base class's version is called so that the value does not go back to the box.
    LPanel::SetValue(mNumberBox->GetValue());
    UpdateNoteLabels();
}

void LMidiNoteSelector::UpdateNoteLabels()
{
    const auto show = [this](const String& labelName, int index) {
        LControl& label = RequireChild(*this, labelName);
        if (const RCPtr<LStringTable> texts = label.GetStringTable())
            SetLabelFromStringTable(*texts, index, label);
    };
    // Note 60 gives name position 0 and octave position 5, so the octave table has to begin at -1
    // for that to read "4".
    const int note = GetWholePart(NormalizedToValue(GetValue()));
    show(L"noteNameLabel", note % kNotesInOctave);
    show(L"octaveNameLabel", note / kNotesInOctave);
}

Result LMidiNoteSelector::SetLabelFromStringTable(const LStringTable& table, int index, LControl& label)
{
    LStringTable::Entries entries;
    const Result result = table.GetEntries(entries);
    // As an unsigned number a negative index becomes huge, so the one comparison below rejects it
    // too.
    const auto position = static_cast<std::uint32_t>(index);
    return Succeeded(result) && position < entries.GetCount() ? label.SetText(entries[position].second) : result;
}
