/*
 * Gives access to a skin's looks as a span that borrows the list's storage.
 */
#include "kioframework/controlbase/skin/SkinDescriptor.h"

namespace Kio {

std::span<const RCPtr<LLookDescriptor>> LSkinDescriptor::GetLooks() const
{
    if (!lookList)
        return {};
    return {lookList->GetData(), lookList->GetCount()};
}

} // namespace Kio
