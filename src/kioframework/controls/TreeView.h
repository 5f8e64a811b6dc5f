#pragma once

#include "kioframework/controls/CheckedListBox.h"

namespace Kio {

/// A row of a tree view. Its check box is the expander.
class LTreeViewItem : public LCheckedListBoxItem {
public:
    using LCheckedListBoxItem::LCheckedListBoxItem;

    /// Moves the row to the right by the width of its check box for each level.
    Result SetIndent(std::int32_t level);
};

/// A checked list whose items form a tree. A checked item is expanded, and an item shows only while all its ancestors
/// are. The descendants of an item follow it directly.
///
/// A new item is at the top level: append it, and hand it to its parent with `SetItemParent`.
class LTreeView : public LCheckedListBox {
public:
    struct TreeItemRecord : IconItemRecord {
        std::int32_t parent = kNoItem;
    };

    using LCheckedListBox::GetParent;
    using LCheckedListBox::LCheckedListBox;

    /// Also removes the item's descendants.
    Result RemoveItem(std::int32_t index) override;

    /// A tree is never sorted.
    bool Sort() override { return false; }

    /// Makes the item, with its descendants, the last child of `parent`, which it expands. For a negative parent it
    /// goes to the top level, after the tree it leaves. Returns the item's new index. Nothing happens to the first
    /// item, nor for a parent that does not exist or lies in the item's own subtree.
    std::int32_t SetItemParent(std::int32_t index, std::int32_t parent);

    /// kNoItem at the top level.
    std::int32_t GetParent(std::int32_t index) const;

    /// The number of ancestors.
    std::int32_t GetLevel(std::int32_t index) const;
    std::int32_t GetDescendantCount(std::int32_t index) const;

    /// An item is not its own ancestor.
    bool IsAncestor(std::int32_t ancestor, std::int32_t index) const;

    /// For an item that is shown, this acts like a click on its expander: it also selects it and notifies.
    void Expand(std::int32_t index);

    /// Null when there is no such row.
    LTreeViewItem* GetItemControl(std::int32_t row) const;

protected:
    std::unique_ptr<ItemRecord> CreateRecord() const override { return std::make_unique<TreeItemRecord>(); }
    void InsertRecord(std::int32_t index) override;
    void EraseRecord(std::int32_t index) override;
    LTreeViewItem* UpdateItemControl(std::int32_t index) override;
    void OnItemCheckChanged(std::int32_t index) override { UpdateDescendants(index); }

    /// The index must be in range.
    TreeItemRecord& GetTreeItemRecord(std::int32_t index) { return static_cast<TreeItemRecord&>(GetItemRecord(index)); }

    /// Shows or hides the item and its descendants, as their ancestors say.
    void UpdateDescendants(std::int32_t index);

private:
    bool IsInSubtree(std::int32_t root, std::int32_t index) const { return index == root || IsAncestor(root, index); }
    bool AreAncestorsExpanded(std::int32_t index) const;
    std::int32_t GetTopAncestor(std::int32_t index) const;
    void ShiftParents(std::int32_t from, std::int32_t step);
    std::int32_t MoveSubtreeToEndOf(std::int32_t index, std::int32_t host);
};

} // namespace Kio
