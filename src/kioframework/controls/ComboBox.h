#pragma once

#include "kioframework/controls/DropDownControl.h"
#include "kioframework/controls/ListBox.h"

namespace Kio {

/// A box that shows the text of the chosen item, and drops down its child "listBox" to choose another. A child
/// "textBox" makes it editable; the box passes on that child's three text notifications as its own.
///
/// The items come from the entries "ITEM.<number>" of the *box's* string table, and the create parameter
/// "INITIAL_SELECTED_INDEX" chooses among them, silently. Give the list of a long table a maximum height, as it makes
/// a row for every item that it has room for. For the looks see DropDownLook.
class LComboBox : public LDropDownControl {
public:
    using LDropDownControl::LDropDownControl;

    /// Null when the skin gives the box none; operations then answer E_FAIL or kNoItem.
    LListBox* GetListBox() const { return mList.Get(); }

    /// Also clears a selection that falls away.
    virtual Result SetItemCount(std::int32_t count);

    std::int32_t GetSelectedIndex() const { return mSelectedIndex; }

    /// Shows that item, and sends NID_SELECTION_CHANGE if it is another one. An index out of range clears the
    /// selection, keeps the text and sends nothing. Returns the selected index.
    virtual std::int32_t SetSelectedIndex(std::int32_t index);

    /// Also selects the item with that text, ignoring case, or none.
    Result SetText(const String& text) override;

    bool IsDropDownShown() const override;

    /// The list opens below the box, or above it when there is more need of the room there.
    Result ShowDropDown(bool show) override;

    /// The box's own text while that is cut off.
    String GetToolTip() const override;
    InputResult HandleHotKey(LKeyParam& key) override;

protected:
    Result Initialize() override;
    Result ApplyAttributes() override;
    Result OnCreateComplete() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    InputResult HandleKey(LKeyParam& key) override;

    virtual void UpdateLook();

private:
    void SubscribeToParts();
    void LoadItems();
    void ShowItemText(std::int32_t index);
    void PlaceList();
    void SelectShownTextInList();

    bool OnListVisibilityChange();
    void OnListItemActivated();
    bool ForwardNotification(const RCPtr<LNotification>& notification);
    bool OnTextValidated(const RCPtr<LNotification>& notification);
    bool OnTextBoxFocusChange(const RCPtr<LNotification>& notification);

    LNotificationHandler<LComboBox> mHandlers{*this};
    RCPtr<LListBox> mList;
    std::int32_t mSelectedIndex = kNoItem;
    std::int32_t mInitialIndex = 0;
    LPoint mPressPointInList;
};

} // namespace Kio
