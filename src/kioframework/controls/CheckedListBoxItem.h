#pragma once

#include "kioframework/controls/ListBoxItem.h"

namespace Kio {

class LButton;

/// A row with a button "checkBox". Without that child, the operations on it do nothing.
class LCheckedListBoxItem : public LListBoxItem {
public:
    static constexpr const wchar_t* kCheckBoxName = L"checkBox";

    using LListBoxItem::LListBoxItem;

    LButton* GetCheckBox() const;

    /// Shows that look of the row alone; false when there is no such look.
    virtual bool SelectLook(std::int32_t look);

    void SetChecked(bool checked);
    void SetCheckBoxVisible(bool visible);

    /// Shows the bitmap in every look of the check box; null takes it off.
    void SetCheckBoxImage(const ConstRCPtr<LBitmap>& bitmap);

    /// S_FALSE while the row is being created.
    Result SetCheckBoxLook(std::int32_t look);

protected:
    Result Initialize() override;

private:
    bool OnCheckBoxHoverChange(const RCPtr<LNotification>& notification);

    LNotificationHandler<LCheckedListBoxItem> mHandlers{*this};
};

/// Shows the bitmap in place of the client part of every look of the control; null takes it off.
void SetImageOfAllLooks(LControl& control, const ConstRCPtr<LBitmap>& bitmap);

} // namespace Kio
