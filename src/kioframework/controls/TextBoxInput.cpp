// LTextBox: keys and pointer.

#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controls/TextBox.h"
#include "kioframework/controls/TextGeometry.h"
#include "kioframework/utilities/storage/PlainText.h"

#include <algorithm>

namespace Kio {

namespace {

/// Pixels a second, while a selection is dragged beyond the end of the box.
constexpr double kAutoScrollSpeed = 200;

enum class Run { Blanks, Word };

bool BelongsTo(Run run, wchar_t character)
{
    return character != 0 && PlainText::IsSpace(character) == (run == Run::Blanks);
}

std::int32_t SkipForward(const String& text, std::int32_t position, Run run)
{
    while (BelongsTo(run, text[position]))
        ++position;
    return position;
}

std::int32_t SkipBackward(const String& text, std::int32_t position, Run run)
{
    while (position > 0 && BelongsTo(run, text[position - 1]))
        --position;
    return position;
}

std::int32_t FindWordEnd(const String& text, std::int32_t position)
{
    return SkipForward(text, SkipForward(text, position, Run::Blanks), Run::Word);
}

std::int32_t FindNextWord(const String& text, std::int32_t position)
{
    return SkipForward(text, FindWordEnd(text, position), Run::Blanks);
}

std::int32_t FindPreviousWord(const String& text, std::int32_t position)
{
    return SkipBackward(text, SkipBackward(text, position, Run::Blanks), Run::Word);
}

/// Whether the key is about to type a character, and so must not serve as a hot key.
bool AnnouncesCharacter(const KeyCode& code)
{
    const VirtualKey key = code.GetVirtualKey();
    const bool types = key == VirtualKey::Space || (key >= VirtualKey::Digit0 && key <= VirtualKey::Digit9) ||
                       (key >= VirtualKey::A && key <= VirtualKey::Z);
    return types && !code.HasCtrl() && !code.HasAlt() && !code.HasCommand();
}

} // namespace

// ---- Keys ----

InputResult LTextBox::HandleKey(LKeyParam& key)
{
    const KeyCode code = key.code;
    if (code.IsCharacter())
        return HandleCharacter(code);
    if (!code.IsValid() || !code.IsPress() || AnnouncesCharacter(code))
        return InputResult::Handled;
    if (code == KeyCode::Press(VirtualKey::Return))
        return Validate()->valid ? InputResult::NotHandled : InputResult::Handled;
    return HandleMoveKey(code) == InputResult::Handled ? InputResult::Handled : HandleDeleteKey(code);
}

InputResult LTextBox::HandleCharacter(const KeyCode& code)
{
    const wchar_t character = code.GetCharacter();
    if (!PlainText::IsPrintable(character) || code.HasAlt())
        return InputResult::NotHandled;

    const bool isListed = mAcceptedCharacters.Find(character) != kNotFound;
    if (mAcceptedCharacters.IsEmpty() || isListed == mAcceptsListed)
        InsertCharacter(character);
    return InputResult::Handled;
}

InputResult LTextBox::HandleMoveKey(const KeyCode& code)
{
    const std::optional<std::int32_t> target = GetMoveTarget(code.GetVirtualKey(), code.HasCtrl());
    if (!target || code.HasAlt() || code.HasCommand())
        return InputResult::NotHandled;
    MoveCaretTo(*target, code.HasShift());
    return InputResult::Handled;
}

std::optional<std::int32_t> LTextBox::GetMoveTarget(VirtualKey key, bool byWord) const
{
    const std::int32_t caret = mCaret.position;
    if (key == VirtualKey::Left)
        return byWord ? FindPreviousWord(GetText(), caret) : std::max(caret - 1, 0);
    if (key == VirtualKey::Right)
        return byWord ? FindNextWord(GetText(), caret) : std::min(caret + 1, GetLength());
    if (key == VirtualKey::Home && !byWord)
        return 0;
    if (key == VirtualKey::End && !byWord)
        return GetLength();
    return std::nullopt;
}

void LTextBox::MoveCaretTo(std::int32_t position, bool extendSelection)
{
    if (extendSelection) {
        ExtendSelectionTo(position);
    } else {
        ClearSelection();
        SetCaret(position, false);
    }
}

InputResult LTextBox::HandleDeleteKey(const KeyCode& code)
{
    std::int32_t start = mCaret.position;
    std::int32_t count = 1;
    if (code == KeyCode::Press(VirtualKey::Back) || code == KeyCode::Press(VirtualKey::Delete, ModifierState::kShift))
        --start;
    else if (code == KeyCode::Press(VirtualKey::Delete, ModifierState::kCtrl))
        count = GetLength() - start;
    else if (code != KeyCode::Press(VirtualKey::Delete))
        return InputResult::NotHandled;

    if (HasSelection())
        DeleteSelection();
    else
        DeleteRange(start, count);
    return InputResult::Handled;
}

// ---- Pointer ----

std::int32_t LTextBox::GetPositionAt(const LIntPoint& point) const
{
    const TextGeometry geometry(GetLook());
    const LIntRect& area = geometry.GetArea();
    const LIntPoint inside{std::max(area.x, std::min(point.x, area.Right())),
                           std::max(area.y, std::min(point.y, area.Bottom() - 1))};
    return geometry.GetPositionAt(inside.OffsetBy(GetScrollOffset()));
}

void LTextBox::OnLeftButtonDown(const LMouseButtonParam& press)
{
    MoveCaretTo(GetPositionAt(press.point), (press.modifiers & ModifierState::kShift) != 0);
}

void LTextBox::OnPointerMove(const LPointWithModifiersParam& move)
{
    if (HasCondition(Condition::kLeftDragging)) {
        ExtendSelectionTo(GetPositionAt(move.point));
        ScrollWhileOutside(move.point);
    }
}

void LTextBox::ScrollWhileOutside(const LIntPoint& pointer)
{
    const TextGeometry geometry(GetLook());
    const bool isBefore = pointer.x < geometry.GetArea().x;
    if (isBefore || pointer.x >= geometry.GetArea().Right()) {
        BeginAutoScroll(Axis::X, isBefore ? -kAutoScrollSpeed : kAutoScrollSpeed, geometry.GetHighestScrollOffset(),
                        geometry.GetLowestScrollOffset(), nullptr);
    } else {
        EndAutoScroll(Axis::X);
    }
}

const LPoint& LTextBox::SetScrollOffset(const LPoint& offset)
{
    if (mIsSettingScrollOffset)
        return GetScrollOffset();

    const auto self = KeepAlive();
    const ScopedFlag setting(mIsSettingScrollOffset);
    LScrollView::SetScrollOffset(offset);
    if (const std::optional<LIntPoint> pointer = GetPointerPosition();
        pointer && HasCondition(Condition::kLeftDragging))
        ExtendSelectionTo(GetPositionAt(*pointer));
    UpdateLooks();
    return GetScrollOffset();
}

void LTextBox::OnLeftDoubleClick(const LMouseButtonParam& click)
{
    if (click.isDoubleClick || (click.modifiers & ModifierState::kCtrl) != 0)
        SelectWordAtCaret();
}

void LTextBox::SelectWordAtCaret()
{
    // From its end, or a caret at the start of a word would find the one before.
    MoveCaretTo(FindPreviousWord(GetText(), SkipForward(GetText(), mCaret.position, Run::Word)), false);
    ExtendSelectionTo(FindWordEnd(GetText(), mCaret.position));
}

} // namespace Kio
