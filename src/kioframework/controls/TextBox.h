#pragma once

#include "kioframework/controls/ScrollView.h"

namespace Kio {

/// From a text box after every change of its text, with the box as the payload.
inline constexpr NotificationId NID_TEXTBOX_TEXT_CHANGE{L"NID_TEXTBOX_TEXT_CHANGE"};

// With an LTextValidationParams: the first lets subscribers correct or refuse the text, the second follows unless one
// has refused it.
inline constexpr NotificationId NID_TEXTBOX_VALIDATING{L"NID_TEXTBOX_VALIDATING"};
inline constexpr NotificationId NID_TEXTBOX_VALIDATED{L"NID_TEXTBOX_VALIDATED"};

struct LTextValidationParams : LRefCountedObject {
    explicit LTextValidationParams(const String& candidate) : text(candidate), initialText(candidate) {}

    String text; ///< What the box will hold.
    const String initialText;
    bool valid = true;
};

/// The looks of a text box, by index. The base looks leave the rectangle of the selection or the placeholder to the
/// look that shows it, which therefore needs a background of its own.
namespace TextBoxLook {
inline constexpr std::int32_t kAroundPlaceholder = 2;
inline constexpr std::int32_t kPlaceholder = 9;
inline constexpr std::int32_t kSelection = 10; ///< Plus LookIndex::kHover, like the normal and the focused look.
} // namespace TextBoxLook

/// A field in which the user edits the control's text. The entry "LABEL" of its string table is the *placeholder*,
/// which shows while the box is empty and lacks the focus.
///
/// The text is validated on Enter and before the focus leaves; a refused text keeps the focus in the box. Positions
/// count characters and run from 0 to the length of the text.
class LTextBox : public LScrollView {
public:
    /// For `SelectRange`.
    static constexpr std::int32_t kNoPosition = -1;

    using LScrollView::LScrollView;

    // ---- Text ----

    /// Puts the caret at the start.
    Result SetText(const String& text) override { return SetTextEx(text, true); }

    /// Clears the selection. S_FALSE, with nothing done, for the present text.
    virtual Result SetTextEx(const String& text, bool resetCaret);

    /// Limits typing and pasting, and cuts a longer text. 0 is no limit.
    void SetMaxLength(std::int32_t length);

    /// Lets the user type only these characters or, without `acceptListed`, only others. Without any characters there
    /// is no restriction. Pasting is never restricted.
    void SetAcceptedCharacters(const String& characters, bool acceptListed = true);

    String GetPlaceholder() const { return mPlaceholder; }

    /// Has the subscribers check the text, and takes over their correction.
    RCPtr<LTextValidationParams> Validate();

    // ---- Caret and selection ----

    std::int32_t GetCaret() const { return mCaret.position; }

    /// S_FALSE for the present position, where only `force` shows the caret afresh. E_INVALIDARG outside the text.
    Result SetCaret(std::int32_t position, bool force);

    std::int32_t GetSelectionStart() const { return mSelection.start; }
    std::int32_t GetSelectionLength() const { return mSelection.length; }
    String GetSelectedText() const;

    /// Selects both characters and those between, if they exist. kNoPosition for the first selects nothing, for the
    /// second everything.
    void SelectRange(std::int32_t first, std::int32_t last);

    /// `anchor` is the end that stays when the user extends the selection.
    void SetSelection(std::int32_t start, std::int32_t length, std::int32_t anchor);

    /// Moves the caret, selecting from the anchor up to it.
    void ExtendSelectionTo(std::int32_t position);
    void ClearSelection();

    // ---- Editing ----

    /// In place of the selection, or at the caret. These three answer S_FALSE when the text stays as it is.
    Result InsertCharacter(wchar_t character);
    Result DeleteRange(std::int32_t start, std::int32_t count);
    Result DeleteSelection();

    bool CanPerformEdit() const override { return true; }
    bool IsEditEnabled(EditKind edit) override;
    Result PerformEdit(EditKind edit) override;

    /// Gives the box its context menu of the four edits, which work if the application has hot keys for them.
    void RegisterNotificationHandlers() override;
    Result QueryCommandState(const LMenuDescriptor& menu, std::int32_t index, NotificationId id,
                             LMenuItemState& state) override;

    // ---- As a control ----

    Result ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor) override;
    const LPoint& SetScrollOffset(const LPoint& offset) override;
    Result TakeFocus(bool forward) override;
    bool CanReleaseFocus() override { return Validate()->valid; }
    String GetToolTip() const override;

protected:
    Result Initialize() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    void OnFontChanged() override;
    void UpdateVisibleRect() override;
    void OnLeftButtonDown(const LMouseButtonParam& press) override;
    void OnPointerMove(const LPointWithModifiersParam& move) override;
    void OnLeftDoubleClick(const LMouseButtonParam& click) override;
    InputResult HandleKey(LKeyParam& key) override;
    void OnIdle() override;
    void DrawOverlay(LRenderer& renderer) override;

private:
    struct Selection {
        std::int32_t start = 0;
        std::int32_t length = 0;
        std::int32_t anchor = 0;
    };

    struct Caret {
        std::int32_t position = 0;
        bool isVisible = true;
        double nextBlinkTime = 0;
    };

    // Editing
    std::int32_t GetLength() const { return static_cast<std::int32_t>(GetText().GetLength()); }
    bool HasSelection() const { return mSelection.length > 0; }
    bool HasRoomFor(std::size_t count) const;
    Result ReplaceRange(std::int32_t start, std::int32_t count, const String& replacement);
    Result ReplaceSelection(const String& replacement);
    Result CopySelection();
    std::optional<String> GetPastableText() const;

    // Input
    InputResult HandleCharacter(const KeyCode& code);
    InputResult HandleMoveKey(const KeyCode& code);
    InputResult HandleDeleteKey(const KeyCode& code);
    std::optional<std::int32_t> GetMoveTarget(VirtualKey key, bool byWord) const;
    void MoveCaretTo(std::int32_t position, bool extendSelection);
    void SelectWordAtCaret();
    void ScrollWhileOutside(const LIntPoint& pointer);

    // Display
    std::int32_t GetPositionAt(const LIntPoint& point) const;
    void FitToText();
    void ScrollCaretIntoView();
    void ShowCaret(bool visible);
    void OnFocusChanged(bool hasFocus);
    void UpdateLooks();
    void ShowLookWithin(std::int32_t baseLook, std::int32_t look, const RectRegion& region);

    String mAcceptedCharacters;
    bool mAcceptsListed = true;
    String mPlaceholder;
    std::int32_t mMaxLength = 0;
    Selection mSelection;
    Caret mCaret;
    bool mIsSettingScrollOffset = false;
};

} // namespace Kio
