#pragma once

#include "kioframework/controlbase/skin/LookDescriptor.h"
#include "kioframework/utilities/storage/RCPtrArray.h"

#include <cstdint>
#include <span>

namespace Kio {

/// The looks that a control switches between, by look index. A slot may be empty.
using LookList = LRCPtrArray<LLookDescriptor>;

/// The font that a skin asks for. What it leaves open comes from the parent's or the application's font.
struct SkinFont {
    static constexpr std::int32_t kNoStyle = -1;

    String name;
    float size = 0; ///< In points, or a factor when `sizeIsRelative`.
    std::int32_t style = kNoStyle;
    bool inheritsFromParent = false;
    bool sizeIsRelative = false;
};

/// The appearance of one control: its looks and its font.
struct LSkinDescriptor : LRefCountedObject {
    /// The slots of the look list; none without a list.
    std::span<const RCPtr<LLookDescriptor>> GetLooks() const;

    String name;
    RCPtr<LookList> lookList; ///< May be null.
    SkinFont font;
};

} // namespace Kio
