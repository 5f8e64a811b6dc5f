#pragma once

#include "kioframework/controls/Panel.h"

/// A control for a MIDI note, 0 to 127: the number box "numericUpDown", whose value it shares, and beside it the
/// note's name and octave in "noteNameLabel" and "octaveNameLabel". Each label's string table lists its texts, so
/// that 60 reads "C" and "4".
class LMidiNoteSelector final : public Kio::LPanel {
public:
    using LPanel::LPanel;

    double SetValue(double normalized) override;

    /// Gives the label the text of the table's entry at that position; a position that the table lacks leaves it.
    static Kio::Result SetLabelFromStringTable(const Kio::LStringTable& table, int index, LControl& label);

protected:
    /// Throws when the skin lacks one of the three children.
    Kio::Result Initialize() override;

private:
    void OnValueChange();
    void UpdateNoteLabels();

    Kio::LNotificationHandler<LMidiNoteSelector> mHandlers{*this};
    Kio::RCPtr<LControl> mNumberBox;
};
