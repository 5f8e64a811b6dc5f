#pragma once

#include "kioframework/controlbase/StringTable.h"
#include "kioframework/controlbase/skin/LayoutDescriptor.h"
#include "kioframework/controlbase/skin/SkinDescriptor.h"

#include <vector>

namespace Kio {

class LControl;
struct LControlDescriptor;

/// Makes a control of one class, complete with its skin and its children. `parent` is null for a top control.
using ControlCreateFunction = RCPtr<LControl> (*)(LControl* parent, const ConstRCPtr<LControlDescriptor>& descriptor);

/// One control of a skin, shared by all controls that are made from it.
struct LControlDescriptor : LRefCountedObject {
    /// A descriptor with the default layout and nothing else.
    LControlDescriptor(String controlClass, String controlName, const LControlDescriptor* enclosing);

    /// A descriptor like `model` under another name and layout, for controls that make children at run time.
    static RCPtr<LControlDescriptor> CloneWithLayout(const LControlDescriptor& model, const String& name,
                                                     const RCPtr<LLayoutDescriptor>& layout);

    /// The looks and the font; without a skin of its own, no looks and a font that sets nothing.
    const LSkinDescriptor& GetSkin() const;

    String className;
    String name;
    const LControlDescriptor* parent;                   ///< Null for the root of a skin; valid while that skin lives.
    std::vector<RCPtr<LControlDescriptor>> subControls; ///< In layout order.
    RCPtr<LSkinDescriptor> skin;                        ///< May be null; see `GetSkin`.
    RCPtr<LLayoutDescriptor> layout;                    ///< Never null.
    RCPtr<LStringTable> createParams;                   ///< May be null.
    mutable ControlCreateFunction createFunction = nullptr; ///< Kept by the factory from the first creation on.
};

} // namespace Kio
