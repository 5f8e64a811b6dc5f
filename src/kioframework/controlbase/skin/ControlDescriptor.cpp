/*
 * Builds the descriptors that controls are made from and supplies an empty skin where one has
 * none.
 */
#include "kioframework/controlbase/skin/ControlDescriptor.h"

namespace Kio {

LControlDescriptor::LControlDescriptor(String controlClass, String controlName, const LControlDescriptor* enclosing)
    : className(std::move(controlClass)),
      name(std::move(controlName)),
      parent(enclosing),
      layout(LLayoutDescriptor::Create())
{
}

RCPtr<LControlDescriptor> LControlDescriptor::CloneWithLayout(const LControlDescriptor& model, const String& name,
                                                              const RCPtr<LLayoutDescriptor>& layout)
{
    // The copy is shallow: children, skin and creation parameters stay shared with `model`, so
    // changing them through the clone changes both.
    const auto clone = MakeRC<LControlDescriptor>(model);
    clone->name = name;
    clone->layout = layout;
    return clone;
}

const LSkinDescriptor& LControlDescriptor::GetSkin() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const LSkinDescriptor noSkin;
    return skin ? *skin : noSkin;
}

} // namespace Kio
