/*
 * Keeps a tree in the flat list of a checked list box. Each record stores just the index of its
 * parent, and levels, ancestors and subtrees are found by walking up these links. The order of the
 * items is part of the structure: a parent stands before its children and a subtree is one
 * unbroken run. Inserting, erasing and moving therefore have to renumber the links along with the
 * records. Whether an item is hidden follows from the checks of its ancestors, and
 * UpdateDescendants works it out again after a check or a move.
 */
#include "kioframework/controls/TreeView.h"

#include "kioframework/controls/Button.h"

#include <algorithm>

namespace Kio {

Result LTreeViewItem::SetIndent(std::int32_t level)
{
    const LButton* expander = GetCheckBox();
    AxisLayout layout = GetLayout().x;
    // At level 2 with an expander 16 wide the row starts at 32. A row without an expander is not
    // indented.
    layout.position.absolute = expander ? level * expander->GetWidth() : 0;
    return SetAxisLayout(Axis::X, layout.position, layout.size);
}

// ---- The shape of the tree ----

std::int32_t LTreeView::GetParent(std::int32_t index) const
{
    // An index out of range counts as having no parent. This lets callers ask about the item after
    // the last one without a check of their own.
    return IsValidIndex(index) ? static_cast<const TreeItemRecord&>(GetItemRecord(index)).parent : kNoItem;
}

std::int32_t LTreeView::GetLevel(std::int32_t index) const
{
    std::int32_t level = 0;
    while ((index = GetParent(index)) != kNoItem)
        ++level;
    return level;
}

std::int32_t LTreeView::GetTopAncestor(std::int32_t index) const
{
    while (GetParent(index) != kNoItem)
        index = GetParent(index);
    return index;
}

bool LTreeView::IsAncestor(std::int32_t ancestor, std::int32_t index) const
{
    while ((index = GetParent(index)) != kNoItem) {
        if (index == ancestor)
            return true;
    }
    return false;
}

bool LTreeView::AreAncestorsExpanded(std::int32_t index) const
{
    // The walk begins at the parent, so the item's own check has no say in whether it shows.
    while ((index = GetParent(index)) != kNoItem) {
        if (!IsItemChecked(index))
            return false;
    }
    return true;
}

std::int32_t LTreeView::GetDescendantCount(std::int32_t index) const
{
    std::int32_t count = 0;
    // Stops at the first item that is not a descendant, which is enough because a subtree is
    // unbroken. With the parents none, 0, 1, none, item 0 counts items 1 and 2 and stops at 3.
    while (IsValidIndex(index) && IsAncestor(index, index + count + 1))
        ++count;
    return count;
}

// ---- Changing it ----

void LTreeView::InsertRecord(std::int32_t index)
{
    ShiftParents(index, 1);
    LCheckedListBox::InsertRecord(index);
}

void LTreeView::EraseRecord(std::int32_t index)
{
    LCheckedListBox::EraseRecord(index);
    // The children must be gone by now. One left behind would have this index as its parent, and
    // the shift would hand it to the item before.
    ShiftParents(index, -1);
}

void LTreeView::ShiftParents(std::int32_t from, std::int32_t step)
{
    // A parent comes before its children.
    for (std::int32_t index = from; index < GetItemCount(); ++index) {
        // After item 2 is erased, a parent of 4 becomes 3 while a parent of 1 stays. Items at the
        // top level are left alone, since kNoItem is below every index.
        if (std::int32_t& parent = GetTreeItemRecord(index).parent; parent >= from)
            parent += step;
    }
}

Result LTreeView::RemoveItem(std::int32_t index)
{
    if (!IsValidIndex(index))
        return E_INVALIDARG;

    const auto self = KeepAlive();
    Result result = S_OK;
    // Goes backwards because an erasure moves only the items behind it, so the indices still to be
    // visited stay valid. Descendants also go before their ancestors, which keeps the links that
    // IsInSubtree follows intact until the root goes last. The first failure ends the loop.
    for (std::int32_t last = GetItemCount() - 1; last >= index && Succeeded(result); --last) {
        if (IsInSubtree(index, last))
            result = LCheckedListBox::RemoveItem(last);
    }
    // The parent may have lost its last child, and with it the use of its expander.
    RefreshRows(GetFirstShown());
    return result;
}

std::int32_t LTreeView::SetItemParent(std::int32_t index, std::int32_t parent)
{
    // Every negative parent becomes kNoItem, so that the comparison with the present parent
    // recognizes an item already at the top level.
    parent = std::max(parent, kNoItem);
    if (index == 0 || !IsValidIndex(index) || parent >= GetItemCount() || parent == GetParent(index) ||
        IsInSubtree(index, parent))
        return index;

    const auto self = KeepAlive();
    // Has to be found before the link changes: once the item has no parent, it would be its own
    // top ancestor.
    const std::int32_t host = parent == kNoItem ? GetTopAncestor(index) : parent;
    GetTreeItemRecord(index).parent = parent;
    index = MoveSubtreeToEndOf(index, host);

    UpdateDescendants(index);
    Expand(GetParent(index));
    return index;
}

/// Returns the new index of the subtree's root.
std::int32_t LTreeView::MoveSubtreeToEndOf(std::int32_t index, std::int32_t host)
{
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> subtree;
    for (std::int32_t item = 0; item < GetItemCount(); ++item)
        (IsInSubtree(index, item) ? subtree : order).push_back(item);

    // The moved subtree is not in this list, so the search finds the last item that the host has
    // besides it. With the parents none, 0, none, 2, moving item 1 under item 2 leaves 0, 2, 3 and
    // finds 3; the order becomes 0, 2, 3, 1.
    const auto lastOfHost =
        std::find_if(order.rbegin(), order.rend(), [&](std::int32_t item) { return IsInSubtree(host, item); });
    order.insert(lastOfHost.base(), subtree.begin(), subtree.end());

    std::vector<std::int32_t> newIndices(order.size());
    // The order tells which old item stands at each new place; this is the inverse. In the
    // example, old item 1 gets index 3 and old item 2 gets index 1.
    for (std::int32_t item = 0; item < GetItemCount(); ++item)
        newIndices[order[item]] = item;
    for (std::int32_t item = 0; item < GetItemCount(); ++item) {
        if (std::int32_t& parent = GetTreeItemRecord(item).parent; parent != kNoItem)
            parent = newIndices[parent];
    }
    ReorderItems(0, order);
    return newIndices[index];
}

// ---- Expanding ----

void LTreeView::Expand(std::int32_t index)
{
    // If there is no row, no expander or no toggling, the check is set through the list instead.
    LTreeViewItem* row = IsValidIndex(index) ? GetItemControl(GetRowOfItem(index)) : nullptr;
    if (row && row->GetCheckBox() && DoCheckBoxesToggle())
        row->SetChecked(true);
    else
        SetItemChecked(index, true);
}

void LTreeView::UpdateDescendants(std::int32_t index)
{
    UpdateInBulk([&] {
        // The item itself is included, because a move may have put it under a collapsed parent. A
        // collapsed item further down keeps its own descendants hidden even when those above it
        // are expanded.
        for (std::int32_t item = index; item < GetItemCount(); ++item) {
            if (IsInSubtree(index, item))
                SetItemHidden(item, !AreAncestorsExpanded(item));
        }
    });
}

// ---- Rows ----

LTreeViewItem* LTreeView::GetItemControl(std::int32_t row) const
{
    return dynamic_cast<LTreeViewItem*>(LCheckedListBox::GetItemControl(row));
}

LTreeViewItem* LTreeView::UpdateItemControl(std::int32_t index)
{
    auto* row = dynamic_cast<LTreeViewItem*>(LCheckedListBox::UpdateItemControl(index));
    if (!row)
        return nullptr;
    // A first child stands directly after its parent, so one look at the next item tells whether
    // there is anything to expand. The range check is needed because for kNoItem the comparison
    // alone would hold.
    if (LButton* expander = row->GetCheckBox())
        expander->SetEnabled(IsValidIndex(index) && GetParent(index + 1) == index);
    row->SetIndent(GetLevel(index));
    return row;
}

} // namespace Kio
