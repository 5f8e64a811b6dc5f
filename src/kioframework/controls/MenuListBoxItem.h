#pragma once

#include "kioframework/controls/CheckedListBoxItem.h"

namespace Kio {

class LLabel;

/// A row of a popup menu: a checked row with a label "hotKeyLabel" at its right, whose text takes the colour of the
/// row's own. Its alternate looks are those of an item that opens a submenu.
class LMenuListBoxItem : public LCheckedListBoxItem {
public:
    using LCheckedListBoxItem::LCheckedListBoxItem;

    /// Null when the skin has none; the operations on it then do nothing.
    LLabel* GetHotKeyLabel() const;
    void SetHotKeyText(const String& text);

    /// Has the label draw its text with that part. S_FALSE without a label.
    Result SetHotKeyLabelLook(const ConstRCPtr<LVisualPart>& textPart);

    /// Gives the check box the look for that state, which differs while the pointer is over the row.
    void ShowCheck(bool checked);

    /// The width that the row needs besides its two texts.
    std::int32_t GetWidthWithoutTexts() const;

    Result SetLookIndex(std::int32_t index) override;
};

} // namespace Kio
