#pragma once

#include "kioframework/controlbase/Control.h"

namespace Kio {

/// The payload with which a list reports a change in the conditions of one of its rows.
struct LItemConditionsParam : LConditionsParam, Pooled<LItemConditionsParam, kPayloadPoolStep> {
    using Pooled<LItemConditionsParam, kPayloadPoolStep>::operator new;
    using Pooled<LItemConditionsParam, kPayloadPoolStep>::operator delete;

    static RCPtr<LItemConditionsParam> Create(std::int32_t itemIndex, std::int32_t lookIndex, bool isPointerInside,
                                              const LConditionsParam& change);

    std::int32_t itemIndex = 0;
    std::int32_t lookIndex = 0;
    bool isPointerInside = false; ///< Clear for a hover that is only forced.
};

/// One row of a list. It knows nothing of the list's data: the list writes text, value and flags into it, and it
/// chooses one of 14 looks. These are a button's, with the alternate looks in place of the focused ones and "on" for
/// a selected row. The last look is also that of a separator.
class LListBoxItem : public LControl {
public:
    /// A row, and an item of a list, is selected from this value up.
    static constexpr double kSelectedThreshold = 0.5;
    static constexpr std::int32_t kAlternateLookOffset = LookIndex::kFocusedOffset;
    static constexpr std::int32_t kSeparatorLook = LookIndex::kDisabled + LookIndex::kOnOffset;

    using LControl::LControl;

    bool IsSelected() const { return GetValue() >= kSelectedThreshold; }

    void SetAlternate(bool alternate);

    /// A row that becomes a separator loses its text.
    void SetSeparator(bool separator);

    /// Whether a press on the row is handed to its parent, which then holds the capture.
    void SetForwardsDrags(bool forwards) { mForwardsDrags = forwards; }

    /// The look that fits the row's state.
    virtual std::int32_t GetLookIndex() const;
    void RefreshLook();

    /// The row's own text while that is cut off.
    String GetToolTip() const override;
    InputResult OnDragStart(MouseButton button, const LIntPoint& point) override;

    /// Never focusable, not even while it is being made: it would take the focus from a list that has it.
    void SetNotFocusable(bool /*notFocusable*/) override { LControl::SetNotFocusable(true); }

protected:
    void OnValueChanged() override { RefreshLook(); }
    void OnConditionsChanged(const LConditionsParam& /*change*/) override { RefreshLook(); }

private:
    std::int32_t GetPointerLookIndex() const;

    bool mIsAlternate = false;
    bool mForwardsDrags = false;
    bool mIsSeparator = false;
};

} // namespace Kio
