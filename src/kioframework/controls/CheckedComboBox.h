#pragma once

#include "kioframework/controls/CheckedListBox.h"
#include "kioframework/controls/ComboBox.h"

namespace Kio {

/// A combo box whose list is an LCheckedListBox, and whose NID_ITEM_CHECK_CHANGE it passes on. An optional button
/// "checkBox" shows the check and the icon that an item had when it was selected. The box has a second set of the
/// combo box's looks, for as long as any item is checked.
class LCheckedComboBox : public LComboBox {
public:
    using LComboBox::LComboBox;

    /// Null when the skin gives the box another kind of list, or none.
    LCheckedListBox* GetListBox() const { return dynamic_cast<LCheckedListBox*>(LComboBox::GetListBox()); }

    Result SetItemCount(std::int32_t count) override;
    std::int32_t SetSelectedIndex(std::int32_t index) override;

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void UpdateLook() override;

private:
    LButton* GetCheckBox() const;
    void ShowIcon(std::int32_t index);
    void OnItemCheckChange(const RCPtr<LNotification>& notification);

    LNotificationHandler<LCheckedComboBox> mHandlers{*this};
};

} // namespace Kio
