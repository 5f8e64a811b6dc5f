// The items of a list: adding, removing, finding and sorting them.

#include "kioframework/controls/ListBox.h"

#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/utilities/storage/Holder.h"

#include <algorithm>
#include <numeric>

namespace Kio {

namespace {

constexpr std::wstring_view kItemKeyPrefix = L"ITEM.";

/// Keeps a mistyped key from making a list of millions of empty items.
constexpr int kHighestItemNumber = 65535;

std::vector<String> ReadItemTexts(const LStringTable& table)
{
    LStringTable::Entries entries;
    table.FindByPrefix(String(kItemKeyPrefix), entries);

    std::vector<String> texts;
    for (const auto& [key, text] : entries) {
        const int number = key.Mid(std::ssize(kItemKeyPrefix)).ToInt();
        if (number < 0 || number > kHighestItemNumber)
            continue;
        texts.resize(std::max<std::size_t>(texts.size(), number + 1));
        texts[number] = text;
    }
    return texts;
}

} // namespace

Result LListBox::SetItemCount(std::int32_t count)
{
    if (count < 0)
        return E_INVALIDARG;
    if (count == GetItemCount())
        return count;

    const bool grows = count > GetItemCount();
    Result result = S_OK;
    UpdateInBulk([&] {
        while (Succeeded(result) && GetItemCount() != count)
            result = GetItemCount() > count ? RemoveItem(GetItemCount() - 1) : InsertItem(GetItemCount(), nullptr);
    });
    UpdateWidestItem();
    if (grows)
        KeepSorted();
    return Succeeded(result) ? count : -GetItemCount();
}

Result LListBox::InsertItem(std::int32_t index, const RCPtr<LTaggableObject>& data)
{
    if (index < 0 || index > GetItemCount())
        return E_INVALIDARG;

    InsertRecord(index);
    GetItemRecord(index).data = data;
    for (std::int32_t* mark : {&mSelection.anchor, &mSelection.focus}) {
        if (*mark >= index)
            ++*mark;
    }

    FollowItems(index);
    OnItemWidthChanged(0, GetItemWidth(index));
    KeepSorted();
    return index;
}

Result LListBox::RemoveItem(std::int32_t index)
{
    // The subscribers hear of this, and may change the list or close it.
    const auto self = KeepAlive();
    Deselect(index);
    if (!IsValidIndex(index))
        return E_INVALIDARG;

    const std::int32_t width = GetItemWidth(index);
    EraseRecord(index);
    if (mSelection.anchor > index && mSelection.focus > index) {
        --mSelection.anchor;
        --mSelection.focus;
    } else if (mSelection.anchor > index || mSelection.focus > index) {
        mSelection.anchor = mSelection.focus = kNoItem;
    }

    FollowItems(index);
    OnItemWidthChanged(width, 0);
    return GetItemCount();
}

Result LListBox::RemoveAllItems()
{
    if (mRecords.empty())
        return S_FALSE;
    SetItemCount(0);
    mSelection.anchor = mSelection.focus = kNoItem;
    return mRecords.empty() ? S_OK : E_FAIL;
}

Result LListBox::LoadItemsFromStringTable(const LStringTable* table)
{
    if (!table)
        return E_INVALIDARG;

    const std::vector<String> texts = ReadItemTexts(*table);
    UpdateInBulk([&] {
        RemoveAllItems();
        for (const String& text : texts)
            InsertItem(GetItemCount(), MakeStringable(text));
    });
    UpdateWidestItem();
    return S_OK;
}

void LListBox::InsertRecord(std::int32_t index)
{
    mRecords.insert(mRecords.begin() + index, CreateRecord());
}

void LListBox::EraseRecord(std::int32_t index)
{
    mRecords.erase(mRecords.begin() + index);
}

void LListBox::UpdateInBulk(const std::function<void()>& change)
{
    {
        const ScopedFlag bulk(mIsUpdatingInBulk);
        change();
    }
    FollowItems(0);
}

void LListBox::FollowItems(std::int32_t from)
{
    if (mIsUpdatingInBulk)
        return;
    if (mSelectsOnHover)
        FitHeight(GetContentHeight());
    UpdateClientExtent();
    FillRows();
    KeepScrollInRange();
    RefreshRows(UpdateFirstShown() ? mFirstShown : from);
}

const LListBox::ItemRecord& LListBox::GetItemRecordOrEmpty(std::int32_t index) const
{
    static const ItemRecord empty;
    return IsValidIndex(index) ? GetItemRecord(index) : empty;
}

String LListBox::GetItemText(std::int32_t index) const
{
    return Kio::ToString(GetItemRecordOrEmpty(index).data);
}

void LListBox::SetItemData(std::int32_t index, const RCPtr<LTaggableObject>& data)
{
    if (!IsValidIndex(index))
        return;
    const std::int32_t oldWidth = GetItemWidth(index);
    GetItemRecord(index).data = data;
    UpdateItemControl(index);
    OnItemWidthChanged(oldWidth, GetItemWidth(index));
}

void LListBox::SetItem(std::int32_t index, const RCPtr<LTaggableObject>& data, double value, bool alternate,
                       bool separator)
{
    if (!IsValidIndex(index))
        return;
    ItemRecord& record = GetItemRecord(index);
    record.data = data;
    record.value = value;
    record.isAlternate = alternate;
    record.isSeparator = separator;
    RefreshItem(index);
}

void LListBox::RefreshItem(std::int32_t index)
{
    UpdateItemControl(index);
    if (mSelectsOnHover) {
        FitHeight(GetContentHeight());
        UpdateClientExtent();
    }
}

bool LListBox::SetItemAlternate(std::int32_t index, bool alternate)
{
    return SetItemFlag(index, &ItemRecord::isAlternate, alternate);
}

bool LListBox::SetItemSeparator(std::int32_t index, bool separator)
{
    return SetItemFlag(index, &ItemRecord::isSeparator, separator);
}

bool LListBox::SetItemFlag(std::int32_t index, bool ItemRecord::*flag, bool on)
{
    if (!IsValidIndex(index))
        return false;
    GetItemRecord(index).*flag = on;
    UpdateItemControl(index);
    return true;
}

Result LListBox::SetItemHidden(std::int32_t index, bool hidden)
{
    if (!IsValidIndex(index))
        return E_INVALIDARG;
    if (std::exchange(GetItemRecord(index).isHidden, hidden) == hidden)
        return S_FALSE;
    FollowItems(index);
    if (hidden)
        Deselect(index);
    return S_OK;
}

bool LListBox::HasText(std::int32_t index, const String& text, bool caseSensitive) const
{
    const String itemText = GetItemText(index);
    return caseSensitive ? itemText == text : itemText.EqualsIgnoreCase(text);
}

std::int32_t LListBox::FindItemByText(const String& text, bool caseSensitive) const
{
    std::int32_t index = GetItemCount() - 1;
    while (index != kNoItem && !HasText(index, text, caseSensitive))
        --index;
    return index;
}

bool LListBox::Sort()
{
    return Succeeded(SortItems(0, GetItemCount()));
}

void LListBox::KeepSorted()
{
    if (mSortsOnInsert && !mIsUpdatingInBulk)
        Sort();
}

Result LListBox::SortItems(std::int32_t first, std::int32_t count)
{
    if (count == 0)
        return S_FALSE;
    if (first < 0 || count < 0 || count > GetItemCount() - first)
        return E_INVALIDARG;

    const Result result = ReorderItems(first, GetSortedOrder(first, count, SortOrder::Ascending));
    RefreshRows(mFirstShown);
    EnsureVisible(mSelection.focus);
    return result;
}

std::vector<std::int32_t> LListBox::GetSortedOrder(std::int32_t first, std::int32_t count, SortOrder order) const
{
    std::vector<String> texts;
    for (std::int32_t n = 0; n < count; ++n)
        texts.push_back(GetItemText(first + n));

    std::vector<std::int32_t> indices(texts.size());
    std::iota(indices.begin(), indices.end(), first);
    std::stable_sort(indices.begin(), indices.end(), [&](std::int32_t a, std::int32_t b) {
        const int comparison = texts[a - first].CompareIgnoreCase(texts[b - first]);
        return order == SortOrder::Ascending ? comparison < 0 : comparison > 0;
    });
    return indices;
}

Result LListBox::ReorderItems(std::int32_t first, std::span<const std::int32_t> formerIndices)
{
    std::vector<std::int32_t> destinations(mRecords.size());
    std::iota(destinations.begin(), destinations.end(), 0);
    for (std::int32_t destination = first; const std::int32_t former : formerIndices)
        destinations[former] = destination++;

    // Each swap takes one item to its destination, and the marks along with it.
    for (std::int32_t index = first; index < GetItemCount(); ++index) {
        while (destinations[index] != index) {
            const std::int32_t other = destinations[index];
            if (const Result result = SwapItems(index, other); Failed(result))
                return result;
            std::swap(destinations[index], destinations[other]);
            for (std::int32_t* mark : {&mSelection.anchor, &mSelection.focus}) {
                if (*mark == index || *mark == other)
                    *mark = *mark == index ? other : index;
            }
        }
    }
    UpdateFirstShown();
    return S_OK;
}

Result LListBox::SwapItems(std::int32_t a, std::int32_t b)
{
    std::swap(mRecords[a], mRecords[b]);
    return S_OK;
}

} // namespace Kio
