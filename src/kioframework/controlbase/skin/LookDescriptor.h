#pragma once

#include "kioframework/controlbase/skin/VisualPartDescriptor.h"

#include <optional>
#include <vector>

namespace Kio {

/// Where a docked part lies along one axis of its control.
struct Docking {
    std::optional<std::int32_t> nearOffset; ///< From the control's left or top edge.
    std::optional<std::int32_t> farOffset;  ///< From its right or bottom edge; negative is inside.
    std::optional<std::int32_t> length;     ///< In place of the part's own width or height.
};

/// A part and its place in a look.
struct LDockedPart : LRefCountedObject {
    /// As a non-client part: stretched between two offsets, attached to one, or centred without any.
    LIntRect GetDockedRect(const LIntPoint& controlSize) const;

    /// As the client part: the control's area less the offsets, never outside it.
    LIntRect GetClientRect(const LIntPoint& controlSize) const;

    ConstRCPtr<LVisualPartDescriptor> part; ///< Never null.
    Docking x;
    Docking y;
};

/// An edge of a text box: `relative` times the control's width or height, plus `absolute` pixels.
struct TextEdge {
    float relative = 0;
    std::int32_t absolute = 0;
};

/// Where a look puts the control's text, and in which colour.
struct TextProperties {
    TextEdge left;
    TextEdge right;
    TextEdge top;
    TextEdge bottom;
    LPointF alignment;                                ///< 0 is left or top, 1 right or bottom.
    ConstRCPtr<LVisualPartDescriptor> foregroundPart; ///< Never null.
};

/// A "Look" of a skin: how a control appears in one state.
struct LLookDescriptor : LRefCountedObject {
    /// The client area of a control of that size; all of it for a look without a client part.
    LIntRect GetClientRect(const LIntPoint& controlSize) const;

    /// The text box of a control of that size, neither rounded nor clamped; all zero for a look without text.
    LRectF GetTextRect(float width, float height) const;

    String name;
    ConstRCPtr<LDockedPart> clientPart;                  ///< May be null.
    std::vector<ConstRCPtr<LDockedPart>> nonClientParts; ///< Later ones paint over earlier ones.
    std::optional<TextProperties> text;
};

} // namespace Kio
