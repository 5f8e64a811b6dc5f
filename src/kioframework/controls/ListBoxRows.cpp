// The rows of a list: making them from the skin, and binding items to them.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controls/ListBox.h"
#include "kioframework/utilities/storage/Holder.h"

#include <algorithm>
#include <utility>

namespace Kio {

namespace {

constexpr const wchar_t* kTemplateName = L"templateItem";
constexpr const wchar_t* kFixedRowNameFormat = L"item%d";
constexpr const wchar_t* kRowNameFormat = L"ItemControl%d";

/// Has ascenders and descenders, and so the height of any text.
constexpr const wchar_t* kSampleText = L"{WXyg|}";

/// Directly below the previous row, or at the top; docked, so that it stands still while the list scrolls.
PositionSpec GetRowPosition(const LControl* previous)
{
    // With no previous row, position and reference keep their defaults, which puts the first row
    // at the top. Later rows refer to their predecessor by name, so that row must already bear its
    // final name.
    PositionSpec position;
    position.docked = true;
    if (previous) {
        position.reference = PositionReference::Named;
        position.name = previous->GetName();
        position.relative = 1;
    }
    return position;
}

} // namespace

Result LListBox::Initialize()
{
    const Result result = LScrollView::Initialize();
    if (Failed(result))
        return result;

    // The bar hears of keys before the list does, which needs these two for its selection.
    if (LScrollbar* bar = GetBar(Axis::Y))
        bar->SetKeyMask(bar->GetKeyMask() & ~(ScrollKey::kUp | ScrollKey::kDown));

    SetAutoClientExtent(AutoExtent::None, {});
    // The template must be in use before the rows are filled, as FillRows does nothing while
    // mTemplate is empty. The items are loaded first, so that the new rows can be bound to them at
    // once.
    if (const RCPtr<LControl> templateItem = FindChild(kTemplateName)) {
        UseTemplate(*templateItem);
        LoadItemsFromStringTable(GetStringTable().Get());
        FillRows();
    } else {
        // Without a template the skin's own numbered rows serve, and their number stays fixed.
        InitializeFixedRows();
    }
    return result;
}

Result LListBox::ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    if (!IsCreated())
        return LScrollView::ApplySkin(descriptor);

    Result result = S_OK;
    UpdateInBulk([&] {
        // Keeps FillRows from making rows while the old ones go and the new template is still
        // being measured.
        const ScopedFlag applying(mIsApplyingSkin);
        // Cleared first, so that after the base call a set mTemplate means the new skin brought a
        // template through AddSubControl. If it is still empty, the numbered rows are collected
        // instead.
        mTemplate.Reset();
        mRows.clear();
        mWidestItemWidth = 0;
        result = LScrollView::ApplySkin(descriptor);
        if (!mTemplate)
            CollectFixedRows();
    });
    UpdateWidestItem();
    return result;
}

Result LListBox::AddSubControl(const RCPtr<LControl>& child, const ConstRCPtr<LControlDescriptor>& descriptor)
{
    // The rows of the former template stay detached, and so are closed.
    if (child)
        return descriptor ? LScrollView::AddSubControl(child, descriptor) : S_OK;

    // A child that does not exist yet is made here for the template alone; any other name fails.
    if (!descriptor || descriptor->name != kTemplateName)
        return E_FAIL;
    UseTemplate(*CreateChild(descriptor));
    return S_OK;
}

RCPtr<LControl> LListBox::CreateChild(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    return LFrameworkApp::Get().GetControlFactory().CreateControl(descriptor, this);
}

// Measures the template control, closes it and keeps its descriptor, from which AddItemControl
// later clones each row. The descriptor is fetched before Close and stored after it.
void LListBox::UseTemplate(LControl& templateItem)
{
    const ConstRCPtr<LControlDescriptor> descriptor = templateItem.GetDescriptor();
    AdoptTemplateItem(templateItem);
    templateItem.Close();
    mTemplate = descriptor;
    SetLineScrolling(mRowHeight);
}

void LListBox::AdoptTemplateItem(LControl& templateItem)
{
    // A template that spans the list has a width of its own only in a list that has none.
    const double formerWidth = GetWidth();
    // The list's limits are changed for the measurement, so this copy is what restores them below.
    AxisLayout horizontal = GetLayout().x;
    SetAxisSizeLimits(Axis::X, {}, horizontal.maximum);
    // With the minimum lifted and the width at 0, a template that stretches with the list adds
    // nothing, and what is left is its own width.
    FitWidth(0);

    const String text = templateItem.GetText();
    // The width is measured without text, the height with the sample text. The template's own text
    // returns afterwards, because InitializeFixedRows reads the text of the measured row as an
    // item.
    templateItem.SetText({});
    mTemplateWidth = RoundToInt(templateItem.GetWidth());
    templateItem.SetText(kSampleText);
    const std::int32_t height = RoundToInt(templateItem.GetHeight());
    // A height that rounds to 0 would give lines of no height to scroll by, so the default takes
    // its place.
    mRowHeight = height >= 1 ? height : kDefaultRowHeight;
    templateItem.SetText(text);

    // Where texts may widen the rows, the list's former width becomes its minimum, unless the skin
    // sets an absolute minimum itself.
    if (templateItem.GetLayout().x.overflow == TextOverflowType::Expand && horizontal.minimum.absolute == 0)
        horizontal.minimum.absolute = formerWidth;
    SetAxisSizeLimits(Axis::X, horizontal.minimum, horizontal.maximum);
    const AxisLayout& skin = GetDescriptor()->layout->x;
    SetAxisLayout(Axis::X, skin.position, skin.size);

    // Such a list is as high as its items: 5 items in rows of 20 give 120 less one row, so 100,
    // and an empty list still gets one row of 20.
    if (mSelectsOnHover)
        FitHeight(mRowHeight * std::max(GetItemCount(), 1));
}

void LListBox::CollectFixedRows()
{
    // Each row found raises the count and with it the next name: item1, item2 and so on. The
    // search ends at the first gap, so item4 is not found if item3 is missing.
    while (auto* row = FindChild<LListBoxItem>(String::Format(kFixedRowNameFormat, GetRowCount() + 1)))
        mRows.emplace_back(row);
}

// Turns the texts of the skin's rows into the first items, in row order. The measured row stays
// open here, unlike the template in UseTemplate, as it is itself one of the rows.
void LListBox::InitializeFixedRows()
{
    CollectFixedRows();
    if (mRows.empty())
        return;

    AdoptTemplateItem(*mRows.front());
    UpdateInBulk([this] {
        for (const auto& row : mRows) {
            InsertItem(GetItemCount(), MakeStringable(row->GetText()));
            ConnectRow(*row);
        }
    });
    UpdateWidestItem();
    KeepSorted();
}

void LListBox::ConnectRow(LListBoxItem& row)
{
    mHandlers.AddHandler(&LListBox::OnItemMouseDown, &row, NID_MOUSE_DOWN);
    mHandlers.AddHandler(&LListBox::OnItemMouseUp, &row, NID_MOUSE_UP);
    mHandlers.AddHandler(&LListBox::OnItemLeftDragConditionChange, &row, NID_LEFT_DRAG_CONDITION_CHANGE);
    mHandlers.AddHandler(&LListBox::OnItemHoverConditionChange, &row, NID_HOVER_CONDITION_CHANGE);
    row.SetForwardsDrags(mSelectsOnHover);
}

void LListBox::OnChildLayoutChanged(LControl& child, std::int32_t index)
{
    // Compares controls, so a child that is no row leaves mRows as it is. The rows after an erased
    // one move up, and with them the items they stand for.
    std::erase_if(mRows, [&](const auto& row) { return row.Get() == &child; });
    LScrollView::OnChildLayoutChanged(child, index);
}

void LListBox::HoldBackRows(bool hold)
{
    // Goes on only when a hold ends, that is when the old value was true and the new one is false.
    // Rows are then made up for in one go.
    if (!std::exchange(mHoldsBackRows, hold) || hold)
        return;
    UpdateWidestItem();
    FillRows();
}

void LListBox::FillRows()
{
    // A hold applies only once there are rows, so an empty list can still fill itself. The filling
    // flag makes a call from within the loop below return at once.
    if (!mTemplate || mIsFillingRows || mIsApplyingSkin || (mHoldsBackRows && !mRows.empty()))
        return;

    const ScopedFlag filling(mIsFillingRows);
    const bool hadRows = !mRows.empty();
    while (NeedsAnotherRow() && AddItemControl()) {
    }

    // Items are measured in the font of the first row.
    if (!hadRows && !mRows.empty())
        UpdateWidestItem();
}

bool LListBox::NeedsAnotherRow() const
{
    // A row without height never covers anything, so FillRows would go on adding rows forever.
    if (!mRows.empty() && mRows.back()->GetHeight() <= 0)
        return false;

    // By heights rather than positions, as the rows follow a new scroll offset one after the other.
    double covered = 0;
    for (const auto& row : mRows)
        covered += row->GetHeight();
    // With a client height of 100 and rows of 30, three rows cover 90 and a fourth is added; at
    // 120 the filling stops. The last row may thus be cut off.
    return covered < GetClientRect().height;
}

/// False when the template makes no row.
bool LListBox::AddItemControl()
{
    // The template's layout is shared by its rows, so each row changes a copy.
    const RCPtr<LLayoutDescriptor> layout = mTemplate->layout->Clone();
    // For the first row this asks for row -1, which yields null and so the top position.
    layout->y.position = GetRowPosition(GetItemControl(GetRowCount() - 1));
    const String name = String::Format(kRowNameFormat, GetRowCount() + 1);
    const RCPtr<LControl> control = CreateChild(LControlDescriptor::CloneWithLayout(*mTemplate, name, layout));

    auto* row = dynamic_cast<LListBoxItem*>(control.Get());
    // A control of another type, or one that did not become a child of this list, is closed again,
    // and the false result ends the loop in FillRows.
    if (!row || row->GetParent() != this) {
        control->Close();
        return false;
    }

    mRows.emplace_back(row);
    ConnectRow(*row);
    if (HasFixedRowWidth())
        CenterRow(*row);
    // Rows may outnumber the items. Such a row gets an index past the last item and is bound as an
    // empty, disabled one.
    UpdateItemControl(GetIndexOfRow(GetRowCount() - 1));
    return true;
}

LListBoxItem* LListBox::UpdateItemControl(std::int32_t index)
{
    LListBoxItem* row = GetItemControl(GetRowOfItem(index));
    if (!row)
        return nullptr;

    // Each setter tells the row's subscribers, who may change the items: none relies on an earlier look-up.
    row->SetText(GetItemRecordOrEmpty(index).isSeparator ? String() : GetItemText(index));
    row->SetValue(GetItemValue(index));
    row->SetAlternate(GetItemAlternate(index));
    row->SetEnabled(IsValidIndex(index));
    row->SetSeparator(GetItemRecordOrEmpty(index).isSeparator);
    return row;
}

void LListBox::RefreshRows(std::int32_t from)
{
    // Walks rows and items together, passing over hidden items. If 3 is the first shown and 4 is
    // hidden, the rows show 3, 5 and 6, and a from of 5 updates the last two.
    std::int32_t index = Advance(mFirstShown, 0);
    for (std::int32_t row = 0; row < GetRowCount(); ++row, index = Advance(index, 1)) {
        if (index >= from)
            UpdateItemControl(index);
    }
}

LListBoxItem* LListBox::GetItemControl(std::int32_t row) const
{
    return row >= 0 && row < GetRowCount() ? mRows[row].Get() : nullptr;
}

LListBoxItem* LListBox::FindRowControl(std::int32_t index) const
{
    return IsValidIndex(index) ? GetItemControl(GetRowOfItem(index)) : nullptr;
}

std::int32_t LListBox::Advance(std::int32_t index, std::int32_t steps) const
{
    // A hidden index is passed without using up a step: from 3 with 4 hidden, one step leads to 5.
    // Zero steps still move off a hidden start. The result may lie past the last item, so callers
    // check it.
    while (IsHidden(index) || steps-- > 0)
        ++index;
    return index;
}

std::int32_t LListBox::GetIndexOfRow(std::int32_t row) const
{
    return Advance(mFirstShown, row);
}

std::int32_t LListBox::GetRowOfItem(std::int32_t index) const
{
    if (index < mFirstShown || IsHidden(index))
        return kNoItem;
    // The inverse of GetIndexOfRow: counts the visible items above. With 3 first shown and 4
    // hidden, item 6 has 3 and 5 above it and so is in row 2. Counting stops once the rows run
    // out.
    std::int32_t row = 0;
    for (std::int32_t above = mFirstShown; above < index && row < GetRowCount(); ++above)
        row += IsHidden(above) ? 0 : 1;
    return row < GetRowCount() ? row : kNoItem;
}

std::int32_t LListBox::IndexOfItem(const LControl* rowControl) const
{
    const auto row = std::find_if(mRows.begin(), mRows.end(), [&](const auto& one) { return one.Get() == rowControl; });
    if (row == mRows.end())
        return kNoItem;
    const std::int32_t index = GetIndexOfRow(static_cast<std::int32_t>(row - mRows.begin()));
    return IsValidIndex(index) ? index : kNoItem;
}

std::int32_t LListBox::ItemAtPoint(const LIntPoint& point) const
{
    const LPoint inClient = point.ToDouble() - GetClientRect().Origin();
    if (!LRect::FromOriginAndSize({}, GetClientArea().Size()).Contains(inClient))
        return kNoItem;

    // The rows' rectangles are in content coordinates, hence the scroll offset. The search runs
    // from the last row, which wins where two rectangles share a point.
    const LPoint inContent = inClient + GetScrollOffset();
    const auto row =
        std::find_if(mRows.rbegin(), mRows.rend(), [&](const auto& one) { return one->GetRect().Contains(inContent); });
    return row == mRows.rend() ? kNoItem : IndexOfItem(row->Get());
}

LRect LListBox::GetItemRect(std::int32_t index) const
{
    // An item that is hidden or scrolled out of view has no row, and so an empty rectangle.
    const LListBoxItem* row = FindRowControl(index);
    return row ? row->GetRect() : LRect{};
}

Result LListBox::SetItemForcedHover(std::int32_t index, bool forced)
{
    LListBoxItem* row = FindRowControl(index);
    if (!row)
        return S_FALSE;
    row->SetForcedHover(forced);
    return S_OK;
}

Result LListBox::SetItemLook(std::int32_t index, std::int32_t look)
{
    LListBoxItem* row = FindRowControl(index);
    // The look must be in the row's range and also exist there, otherwise nothing changes and the
    // result is S_FALSE.
    if (!row || look < 0 || look >= row->GetLookCount() || !row->GetLook(look))
        return S_FALSE;
    row->SetLookIndex(look);
    return S_OK;
}

} // namespace Kio
