// LTextBox: its text, caret and selection, and the edits that change them.

#include "kioframework/controls/TextBox.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controlbase/TableText.h"
#include "kioframework/controls/MenuDescriptor.h"
#include "kioframework/system/Clipboard.h"
#include "kioframework/utilities/storage/Holder.h"

#include <algorithm>

namespace Kio {

namespace {

struct EditCommand {
    const wchar_t* labelKey;
    NotificationId id;
    EditKind kind;
};

constexpr EditCommand kEditCommands[] = {
    {L"EDIT_CUT", NID_EDIT_CUT_REQ, EditKind::Cut},
    {L"EDIT_COPY", NID_EDIT_COPY_REQ, EditKind::Copy},
    {L"EDIT_PASTE", NID_EDIT_PASTE_REQ, EditKind::Paste},
    {L"EDIT_DELETE", NID_EDIT_DELETE_REQ, EditKind::Delete},
};

} // namespace

// ---- Creation and skin ----

Result LTextBox::Initialize()
{
    const Result result = LScrollView::Initialize();
    if (Succeeded(result)) {
        SetLabelScrolls(true);
        FitToText();
    }
    return result;
}

Result LTextBox::ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    // The base takes the label for the text.
    const auto self = KeepAlive();
    const String text = GetText();
    const Result result = LScrollView::ApplySkin(descriptor);
    mPlaceholder = GetTableText(*this, TextKey::kLabel);
    SetText(text);
    FitToText();
    return result;
}

// ---- Text ----

Result LTextBox::SetTextEx(const String& text, bool resetCaret)
{
    const auto self = KeepAlive();
    if (!ApplyText(text, true))
        return S_FALSE;

    mSelection = {};
    SetCaret(resetCaret ? 0 : std::min(mCaret.position, GetLength()), true);
    FitToText();
    Distribute(NID_TEXTBOX_TEXT_CHANGE, self);
    return S_OK;
}

void LTextBox::SetMaxLength(std::int32_t length)
{
    const auto self = KeepAlive();
    mMaxLength = length;
    if (length > 0 && SetTextEx(GetText().Left(length), false) == S_OK)
        SetCaret(GetLength(), true);
}

void LTextBox::SetAcceptedCharacters(const String& characters, bool acceptListed)
{
    mAcceptedCharacters = characters;
    mAcceptsListed = acceptListed;
}

String LTextBox::GetToolTip() const
{
    return IsTextClipped() ? GetText() : LScrollView::GetToolTip();
}

RCPtr<LTextValidationParams> LTextBox::Validate()
{
    const auto self = KeepAlive();
    const auto validation = MakeRC<LTextValidationParams>(GetText());
    Distribute(NID_TEXTBOX_VALIDATING, validation);
    if (validation->valid) {
        SetTextEx(validation->text, false);
        Distribute(NID_TEXTBOX_VALIDATED, validation);
    }
    return validation;
}

Result LTextBox::TakeFocus(bool forward)
{
    const auto self = KeepAlive();
    if (HasFocus())
        Validate();
    return LScrollView::TakeFocus(forward);
}

// ---- Caret and selection ----

Result LTextBox::SetCaret(std::int32_t position, bool force)
{
    if (position < 0 || position > GetLength())
        return E_INVALIDARG;

    if (!HasSelection())
        mSelection.anchor = position;
    const bool moves = std::exchange(mCaret.position, position) != position;
    if (moves || force) {
        ShowCaret(true);
        ScrollCaretIntoView();
    }
    return moves ? S_OK : S_FALSE;
}

String LTextBox::GetSelectedText() const
{
    return GetText().Mid(mSelection.start, mSelection.length);
}

void LTextBox::SelectRange(std::int32_t first, std::int32_t last)
{
    const auto [low, high] = std::minmax(first, last);
    if (first == kNoPosition)
        ClearSelection();
    else if (last == kNoPosition)
        SetSelection(0, GetLength(), 0);
    else if (low >= 0 && high < GetLength())
        SetSelection(low, high - low + 1, low);
}

void LTextBox::SetSelection(std::int32_t start, std::int32_t length, std::int32_t anchor)
{
    length = std::max(length, 0);
    if (start < 0 || length > GetLength() - start)
        return;

    const Selection former = std::exchange(mSelection, {start, length, std::clamp(anchor, 0, GetLength())});
    if (length != former.length || (length > 0 && start != former.start))
        UpdateLooks();
}

void LTextBox::ExtendSelectionTo(std::int32_t position)
{
    if (position < 0 || position > GetLength())
        return;
    const std::int32_t anchor = mSelection.anchor;
    SetSelection(std::min(anchor, position), std::abs(position - anchor), anchor);
    SetCaret(position, false);
}

void LTextBox::ClearSelection()
{
    SetSelection(0, 0, mCaret.position);
}

// ---- Editing ----

bool LTextBox::HasRoomFor(std::size_t count) const
{
    return mMaxLength <= 0 || GetText().GetLength() - mSelection.length + count <= static_cast<std::size_t>(mMaxLength);
}

// Leaves the caret behind the replacement, even where that equals what it replaces.
Result LTextBox::ReplaceRange(std::int32_t start, std::int32_t count, const String& replacement)
{
    const auto self = KeepAlive();
    const String upToCaret = GetText().Left(start) + replacement;
    const Result result = SetTextEx(upToCaret + GetText().Mid(start + count), false);
    ClearSelection();
    SetCaret(static_cast<std::int32_t>(upToCaret.GetLength()), true);
    return result;
}

Result LTextBox::ReplaceSelection(const String& replacement)
{
    return ReplaceRange(HasSelection() ? mSelection.start : mCaret.position, mSelection.length, replacement);
}

Result LTextBox::InsertCharacter(wchar_t character)
{
    return ReplaceSelection(HasRoomFor(1) ? String(character) : String());
}

Result LTextBox::DeleteRange(std::int32_t start, std::int32_t count)
{
    const bool liesInText = start >= 0 && count > 0 && count <= GetLength() - start;
    return liesInText ? ReplaceRange(start, count, {}) : S_FALSE;
}

Result LTextBox::DeleteSelection()
{
    return DeleteRange(mSelection.start, mSelection.length);
}

Result LTextBox::CopySelection()
{
    return HasSelection() ? LFrameworkApp::Get().GetClipboard().SetText(MakeStringable(GetSelectedText())) : E_FAIL;
}

std::optional<String> LTextBox::GetPastableText() const
{
    const std::optional<String> text = LFrameworkApp::Get().GetClipboard().GetString();
    return text && HasRoomFor(text->GetLength()) ? text : std::nullopt;
}

bool LTextBox::IsEditEnabled(EditKind edit)
{
    return edit == EditKind::Paste ? GetPastableText().has_value() : HasSelection();
}

Result LTextBox::PerformEdit(EditKind edit)
{
    // The clipboard may handle other events while it waits for another program.
    const auto self = KeepAlive();
    switch (edit) {
    case EditKind::Copy:
        return CopySelection();
    case EditKind::Cut: {
        const Result copied = CopySelection();
        return copied == S_OK ? DeleteSelection() : copied;
    }
    case EditKind::Delete:
        return HasSelection() ? DeleteSelection() : E_FAIL;
    case EditKind::Paste: {
        const std::optional<String> text = GetPastableText();
        return text && (HasSelection() || !text->IsEmpty()) ? ReplaceSelection(*text) : E_FAIL;
    }
    }
    return E_FAIL;
}

// ---- Context menu ----

void LTextBox::RegisterNotificationHandlers()
{
    const RCPtr<LStringTable>& texts = LFrameworkApp::Get().GetFrameworkStringTable();
    if (!texts)
        return;

    const RCPtr<LMenuDescriptor> menu = LMenuDescriptor::CreateEmpty();
    for (const EditCommand& command : kEditCommands)
        menu->InsertItem(menu->GetItemCount(), texts->GetText(command.labelKey), command.id);
    SetContextMenuDescriptor(menu);
}

Result LTextBox::QueryCommandState(const LMenuDescriptor& /*menu*/, std::int32_t /*index*/, NotificationId id,
                                   LMenuItemState& state)
{
    const auto* command = std::ranges::find(kEditCommands, id, &EditCommand::id);
    if (command == std::end(kEditCommands))
        return S_FALSE;
    state.isEnabled = CanEditFocusedControl(command->kind);
    return S_OK;
}

} // namespace Kio
