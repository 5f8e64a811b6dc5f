#pragma once

#include "kioframework/objectbase/RCPtr.h"

namespace Kio {

/// An object to which its user can attach any other object, which it then keeps alive.
class LTaggableObject : public virtual LRefCountedObject {
public:
    const RCPtr<LRefCountedObject>& GetTag() const { return mTag; }
    void SetTag(RCPtr<LRefCountedObject> tag) { mTag = std::move(tag); }

private:
    RCPtr<LRefCountedObject> mTag;
};

} // namespace Kio
