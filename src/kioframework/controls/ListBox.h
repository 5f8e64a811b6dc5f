#pragma once

#include "kioframework/controls/ListBoxItem.h"
#include "kioframework/controls/ListNotifications.h"
#include "kioframework/controls/ScrollView.h"

#include <functional>
#include <memory>

namespace Kio {

/// The index that stands for no item, and for no row.
inline constexpr std::int32_t kNoItem = -1;

/// How clicks select in a list with multiple selection.
enum class SelectionStyle {
    Toggle,   ///< Every click toggles its item.
    Extended, ///< A click selects its item alone, Shift a range, and Ctrl toggles.
};

enum class SortOrder { Ascending, Descending };

/// A scrolling list of *items*, each an object that shows as its `ToString`.
///
/// Items are shown through *rows*, which are copies of the skin's child "templateItem". There are only as many as
/// cover the list's height; they stand still, and scrolling binds other items to them. A skin without a template
/// gives fixed rows "item1", "item2" and so on, whose texts become the items. The entries "ITEM.<number>" of the
/// list's string table fill it at creation.
///
/// An `index` always counts items, hidden ones included, and a `row` counts rows from the top. For an index that is
/// out of range, operations with a Result answer E_INVALIDARG, getters answer as for an empty item, and setters do
/// nothing.
///
/// With *select on hover* the list acts as a drop-down: it is as high as its items, the selection follows the pointer
/// without NID_SELECTION_CHANGE, and a release or Enter hides the list and sends NID_ITEM_ACTIVATED.
class LListBox : public LScrollView {
public:
    struct ItemRecord {
        virtual ~ItemRecord() = default;

        bool IsSelected() const { return value >= LListBoxItem::kSelectedThreshold; }

        RCPtr<LTaggableObject> data; ///< May be null.
        double value = 0;
        bool isAlternate = false;
        bool isSeparator = false;
        bool isHidden = false;
    };

    static constexpr std::int32_t kDefaultRowHeight = 14;

    using LScrollView::LScrollView;

    Result ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor) override;

    // ---- Items ----

    std::int32_t GetItemCount() const { return static_cast<std::int32_t>(mRecords.size()); }
    bool IsValidIndex(std::int32_t index) const { return index >= 0 && index < GetItemCount(); }

    /// Removes items from the end, or appends empty ones. Returns the count.
    Result SetItemCount(std::int32_t count);

    /// Returns `index`, which may be the count.
    Result InsertItem(std::int32_t index, const RCPtr<LTaggableObject>& data);

    /// Returns the new count.
    virtual Result RemoveItem(std::int32_t index);

    /// S_FALSE for an empty list.
    Result RemoveAllItems();

    /// Replaces the items by the table's entries "ITEM.<number>"; a number that is left out gives an empty item.
    Result LoadItemsFromStringTable(const LStringTable* table);

    const ItemRecord& GetItemRecordOrEmpty(std::int32_t index) const;
    String GetItemText(std::int32_t index) const;
    void SetItemData(std::int32_t index, const RCPtr<LTaggableObject>& data);

    /// Sets all of these at once, and sends nothing.
    void SetItem(std::int32_t index, const RCPtr<LTaggableObject>& data, double value, bool alternate, bool separator);

    // The setters answer whether there is such an item.
    bool GetItemAlternate(std::int32_t index) const { return GetItemRecordOrEmpty(index).isAlternate; }
    bool SetItemAlternate(std::int32_t index, bool alternate);
    bool SetItemSeparator(std::int32_t index, bool separator);

    /// A hidden item takes no row, and loses its selection. S_FALSE when nothing changes.
    Result SetItemHidden(std::int32_t index, bool hidden);

    /// The last item with that text, or kNoItem.
    std::int32_t FindItemByText(const String& text, bool caseSensitive) const;

    /// Sorts by text, ignoring case. Selection, anchor and focus stay with their items.
    virtual bool Sort();
    void SetSortOnInsert(bool sort) { mSortsOnInsert = sort; }

    /// The indices of a run of items, in the order of their texts, ignoring case. Equal texts keep their order.
    std::vector<std::int32_t> GetSortedOrder(std::int32_t first, std::int32_t count, SortOrder order) const;

    // ---- Selection ----

    bool HasMultipleSelection() const { return mSelection.isMultiple; }
    void SetMultipleSelection(bool multiple) { mSelection.isMultiple = multiple; }
    void SetSelectionStyle(SelectionStyle style) { mSelection.style = style; }

    bool SelectsOnHover() const { return mSelectsOnHover; }
    void SetSelectOnHover(bool select);

    /// Where the last range began, and where the arrow keys go on from; kNoItem without a selection.
    std::int32_t GetAnchorIndex() const { return mSelection.anchor; }
    std::int32_t GetFocusIndex() const { return mSelection.focus; }

    bool IsItemSelected(std::int32_t index) const { return GetItemRecordOrEmpty(index).IsSelected(); }
    std::int32_t GetSelectedCount() const;

    /// In ascending order.
    std::vector<std::int32_t> GetSelectedIndices() const;

    /// The value that says whether an item is selected. Setting it sends nothing.
    double GetItemValue(std::int32_t index) const { return GetItemRecordOrEmpty(index).value; }
    void SetItemValue(std::int32_t index, double value);

    /// Selects from `first`, the new anchor, to `last`, the new focus, and scrolls that into view. A negative `last`
    /// stands for `first`; `exclusive` deselects all other items. Returns `first`.
    Result SelectRange(std::int32_t first, std::int32_t last, bool exclusive);
    Result SelectAlone(std::int32_t index) { return SelectRange(index, index, true); }

    /// Selects the first item with that text that follows `after`, wrapping round. Returns it, or kNoItem.
    std::int32_t SelectItemByText(const String& text, std::int32_t after, bool caseSensitive);

    /// S_FALSE when the item is not selected.
    Result Deselect(std::int32_t index);
    void DeselectAll();

    /// Does what Enter does on that item.
    void ActivateItem(std::int32_t index);

    // ---- Rows and scrolling ----

    std::int32_t GetRowCount() const { return static_cast<std::int32_t>(mRows.size()); }
    std::int32_t GetRowHeight() const { return mRowHeight; }

    /// Null when there is no such row.
    LListBoxItem* GetItemControl(std::int32_t row) const;

    /// The index of the item in the top row.
    std::int32_t GetFirstShown() const { return mFirstShown; }

    /// The row that shows an item, and the item that a row shows; kNoItem when there is none.
    std::int32_t GetRowOfItem(std::int32_t index) const;
    std::int32_t IndexOfItem(const LControl* rowControl) const;

    /// The item at a point in own coordinates, or kNoItem.
    std::int32_t ItemAtPoint(const LIntPoint& point) const;

    /// The rectangle of the item's row, in content coordinates; all zero when it is not shown.
    LRect GetItemRect(std::int32_t index) const;

    /// These act on the item's row, and answer S_FALSE when there is none or it lacks the look.
    Result SetItemForcedHover(std::int32_t index, bool forced);
    Result SetItemLook(std::int32_t index, std::int32_t look);

    /// Shows the item again after its object has changed.
    void RefreshItem(std::int32_t index);

    /// Scrolls the item, or for a hidden one its neighbour, into view. S_FALSE when there is nothing to show.
    Result EnsureVisible(std::int32_t index);

    /// A list that its owner keeps hidden until it drops down need not make its rows or measure its items before then:
    /// while it holds its rows back, it has only the row that gives the items' font, counts the others as rows of the
    /// template's height, and keeps the width of its widest item as it was. Letting them go does what was left.
    void HoldBackRows(bool hold);

    /// Cuts the height and its limits down to whole rows plus the frame. The height as set counts without the frame.
    void SnapHeightToRows();

    /// Where the skin sets no minimum size, the list gets no narrower than `width` and no lower than one row.
    void ApplyDefaultMinimumSize(double width);

protected:
    Result Initialize() override;
    Result AddSubControl(const RCPtr<LControl>& child, const ConstRCPtr<LControlDescriptor>& descriptor) override;
    void UpdateVisibleRect() override;
    void OnParentResized(LControl& child) override;
    void OnChildLayoutChanged(LControl& child, std::int32_t index) override;
    void OnBarVisibilityChanged(Axis axis) override;
    void ScrollContent(const LPoint& oldOffset, const LPoint& newOffset) override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    void OnPointerMove(const LPointWithModifiersParam& move) override;
    void OnLeftButtonUp(const LMouseButtonParam& release) override;
    InputResult HandleKey(LKeyParam& key) override;

    // ---- Hooks ----

    /// Runs on every change of the selection, before NID_SELECTION_CHANGE.
    virtual void OnSelectionChanged() {}

    /// Runs when the focus item is activated. False keeps the list from hiding and from sending NID_ITEM_ACTIVATED.
    virtual bool OnItemActivated() { return true; }

    /// Keys, drags and activation pass over the items that this refuses. The index is in range.
    virtual bool IsItemSelectable(std::int32_t /*index*/) const { return true; }

    /// A class that keeps more about an item makes a record of its own type here.
    virtual std::unique_ptr<ItemRecord> CreateRecord() const { return std::make_unique<ItemRecord>(); }
    virtual void InsertRecord(std::int32_t index);
    virtual void EraseRecord(std::int32_t index);
    virtual Result SwapItems(std::int32_t a, std::int32_t b);

    /// Measures the template for the row height and for the width of a row without text.
    virtual void AdoptTemplateItem(LControl& templateItem);

    /// Subscribes to a new row, fixed or not, before it is first bound. May run during `Initialize`.
    virtual void ConnectRow(LListBoxItem& row);

    /// Binds an item to its row and returns that row, or null when it has none. An index beyond the items stands for
    /// a row after the last item, which is emptied and disabled.
    virtual LListBoxItem* UpdateItemControl(std::int32_t index);

    virtual std::int32_t MeasureItemWidth(std::int32_t index) const;
    virtual std::int32_t GetContentHeight() const;

    // ---- For derived classes ----

    /// The index must be in range.
    ItemRecord& GetItemRecord(std::int32_t index) { return *mRecords[static_cast<std::size_t>(index)]; }
    const ItemRecord& GetItemRecord(std::int32_t index) const { return *mRecords[static_cast<std::size_t>(index)]; }

    const std::vector<RCPtr<LListBoxItem>>& GetRows() const { return mRows; }

    /// Null when the item is not shown.
    LListBoxItem* FindRowControl(std::int32_t index) const;

    /// Binds the rows from that item down.
    void RefreshRows(std::int32_t from);

    /// Runs `change`, and lets rows, extent and height follow only once, at its end.
    void UpdateInBulk(const std::function<void()>& change);

    /// S_FALSE for a count of 0.
    Result SortItems(std::int32_t first, std::int32_t count);

    /// Rearranges the items from `first` on, so that the n-th of them is the one that was at `formerIndices[n]`.
    /// Anchor and focus follow; the rows do not.
    Result ReorderItems(std::int32_t first, std::span<const std::int32_t> formerIndices);

    /// Give the list a fixed size, with that much room inside its frame.
    void FitWidth(double contentWidth);
    void FitHeight(double contentHeight);

    /// The width of a row without text, and that of the widest item.
    std::int32_t GetTemplateWidth() const { return mTemplateWidth; }
    void SetTemplateWidth(std::int32_t width) { mTemplateWidth = width; }
    void SetWidestItemWidth(std::int32_t width) { mWidestItemWidth = width; }

private:
    struct Selection {
        std::int32_t anchor = kNoItem;
        std::int32_t focus = kNoItem;
        bool isClickDecided = false; ///< The running press has selected its item, and its release must leave it so.
        bool isMultiple = false;
        SelectionStyle style = SelectionStyle::Extended;
    };

    // Items
    bool IsHidden(std::int32_t index) const { return GetItemRecordOrEmpty(index).isHidden; }
    bool HasText(std::int32_t index, const String& text, bool caseSensitive) const;
    bool SetItemFlag(std::int32_t index, bool ItemRecord::*flag, bool on);
    void FollowItems(std::int32_t from);
    void KeepSorted();

    // Rows. The "position" of an item is the number of items before it that are not hidden.
    RCPtr<LControl> CreateChild(const ConstRCPtr<LControlDescriptor>& descriptor);
    void UseTemplate(LControl& templateItem);
    void CollectFixedRows();
    void InitializeFixedRows();
    void FillRows();
    bool NeedsAnotherRow() const;
    bool AddItemControl();
    std::int32_t GetIndexOfRow(std::int32_t row) const;
    std::int32_t GetPositionOfItem(std::int32_t index) const;
    /// The index that many rows after `index`, passing over hidden items. It may lie beyond the items.
    std::int32_t Advance(std::int32_t index, std::int32_t steps) const;
    std::int32_t FindNearestUnhidden(std::int32_t index) const;

    // Scrolling and sizes
    std::int32_t GetTopPosition() const;
    std::int32_t CountWholeRows() const;
    std::int32_t GetLastTopPosition() const;
    void ScrollToPosition(std::int32_t position);
    void KeepScrollInRange();
    bool UpdateFirstShown();
    void DropRowHover();
    LPoint GetFrameSize() const;
    void FitAxis(Axis axis, double contentSize);
    bool IsAsWideAsItems() const;
    bool HasFixedRowWidth() const;
    void CenterRow(LListBoxItem& row);
    void UpdateClientExtent();
    std::int32_t GetItemWidth(std::int32_t index) const;
    void UpdateWidestItem();
    void OnItemWidthChanged(std::int32_t oldWidth, std::int32_t newWidth);
    void ApplyWidestItem(std::int32_t width);
    void FitWidthToItems();

    // Selection and input
    void PostSelectionChange();
    bool ApplyItemSelected(std::int32_t index, bool selected);
    void MoveMarksOff(std::int32_t index);
    void MoveFocusIndex(std::int32_t step, bool extend);
    void ExtendSelection(std::int32_t index, bool exclusive);
    void OnItemClicked(std::int32_t index, const LMouseButtonParam& click);
    void OnItemMouseDown(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    void OnItemMouseUp(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    void OnItemHoverConditionChange(const RCPtr<LNotificationDistributor>& sender,
                                    const RCPtr<LNotification>& notification);
    void OnItemLeftDragConditionChange(const RCPtr<LNotificationDistributor>& sender,
                                       const RCPtr<LNotification>& notification);
    void ReportRowConditions(NotificationId id, const LControl& row, const LConditionsParam& change);

    LNotificationHandler<LListBox> mHandlers{*this};
    std::vector<std::unique_ptr<ItemRecord>> mRecords;
    Selection mSelection;

    ConstRCPtr<LControlDescriptor> mTemplate; ///< Null for fixed rows.
    std::vector<RCPtr<LListBoxItem>> mRows;
    std::int32_t mFirstShown = 0;
    std::int32_t mRowHeight = kDefaultRowHeight;
    std::int32_t mTemplateWidth = 0;
    std::int32_t mWidestItemWidth = 0;

    bool mSelectsOnHover = false;
    bool mSortsOnInsert = false;
    bool mHoldsBackRows = false;
    bool mIsFillingRows = false;
    bool mIsApplyingSkin = false;
    bool mIsUpdatingInBulk = false;
    bool mIsRevealingItem = false; ///< The item that this brings under a resting pointer must not take the selection.
};

} // namespace Kio
