#include "kioframework/utilities/storage/Holder.h"

namespace Kio {

RCPtr<LTaggableObject> MakeStringable(String text)
{
    return MakeRC<LWrapperStringable<String, &StringToString, LTaggableObject>>(std::move(text));
}

} // namespace Kio
