#pragma once

#include "kioframework/controls/CheckedListBoxItem.h"
#include "kioframework/controls/ListBox.h"
#include "kioframework/utilities/graphics/Bitmap.h"

namespace Kio {

/// A payload that names one entry of a collection.
struct LIndexedDataParam : LRefCountedObject {
    RCPtr<LRefCountedObject> data; ///< May be null.
    std::int32_t index = 0;
};

struct LIndexedDataWithValueParam : LIndexedDataParam {
    static RCPtr<LIndexedDataWithValueParam> Create(RCPtr<LRefCountedObject> data, std::int32_t index, double value);

    double value = 0;
};

/// A list whose rows are LCheckedListBoxItems, and whose items each have a check and may have an icon. Using a check
/// box selects its item and sends NID_ITEM_CHECK_CHANGE or NID_ITEM_CHECKBOX_CLICKED.
///
/// A skin that gives this very class a fourth look makes it a list with icons: the images of that look's parts go to
/// the items in turn, and the check boxes, which show them, let the pointer through.
class LCheckedListBox : public LListBox {
public:
    struct IconItemRecord : ItemRecord {
        bool isChecked = false;
        ConstRCPtr<LBitmap> icon;
    };

    using LListBox::LListBox;

    bool IsItemChecked(std::int32_t index) const;
    std::int32_t GetCheckedCount() const;

    /// Sends nothing.
    void SetItemChecked(std::int32_t index, bool checked);

    bool HasSharedIcons() const { return !mIcons.empty(); }

    /// The skin's icon for that index if there are any, else the item's own. May be null.
    ConstRCPtr<LBitmap> GetItemIcon(std::int32_t index) const;

    /// Whether a click changes a check, as it does at first, or is only reported.
    void SetCheckBoxToggles(bool toggles);
    bool DoCheckBoxesToggle() const { return mCheckBoxesToggle; }

    void SetCheckBoxesIgnorePointer(bool ignore);

    /// Null when there is no such row.
    LCheckedListBoxItem* GetItemControl(std::int32_t row) const;

protected:
    Result Initialize() override;
    std::unique_ptr<ItemRecord> CreateRecord() const override { return std::make_unique<IconItemRecord>(); }
    void ConnectRow(LListBoxItem& row) override;
    LCheckedListBoxItem* UpdateItemControl(std::int32_t index) override;

    /// Runs when the check of an item has changed, whoever changed it.
    virtual void OnItemCheckChanged(std::int32_t /*index*/) {}

    /// The index must be in range.
    IconItemRecord& GetCheckedItemRecord(std::int32_t index);
    const IconItemRecord& GetCheckedItemRecord(std::int32_t index) const;

private:
    void LoadIconsFromSkin();
    void ConfigureCheckBox(const LListBoxItem& row) const;
    void ConfigureCheckBoxes() const;
    void OnCheckBoxLeftClick(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    void OnCheckBoxValueChange(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    void OnCheckBoxUsed(const LButton& checkBox, NotificationId id);

    LNotificationHandler<LCheckedListBox> mHandlers{*this};
    std::vector<ConstRCPtr<LBitmap>> mIcons;
    bool mCheckBoxesIgnorePointer = false;
    bool mCheckBoxesToggle = true;
    bool mIsBinding = false; ///< A check box that changes meanwhile is not the user's doing.
};

} // namespace Kio
