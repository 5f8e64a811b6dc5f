#include "kioframework/objectbase/RefCountedObject.h"

#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/objectbase/ReadableNames.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

namespace {

/// Far from 0, so that a handle to `this` that comes and goes in a destructor does not destroy the object again.
constexpr std::int32_t kCountWhileDying = 1 << 30;

} // namespace

LRefCountedObject::~LRefCountedObject() = default;

String LRefCountedObject::ToString() const
{
    return String(GetReadableTypeName(typeid(*this)));
}

void LRefCountedObject::Undo()
{
    ThrowLogicError("Undo() not implemented for RefCountedObject");
}

std::int32_t LRefCountedObject::Release()
{
    // The holders that Detach dismisses come back here, and must then only count down.
    const std::int32_t internalCount = mInternalRefCount;
    if (internalCount > 0 && mRefCount == internalCount + 1 && !mIsDetaching.exchange(true)) {
        Detach();
        mIsDetaching = false;
    }

    const std::int32_t count = --mRefCount;
    if (count == 0) {
        mRefCount.store(kCountWhileDying, std::memory_order_relaxed);
        delete this;
    }
    return count;
}

Result LRefCountedObject::Detach()
{
    return mInternalRefCount == 0 && mRefCount == 1 ? S_OK : E_FAIL;
}

ConstRCPtr<LRefCountedObject> LRefCountedObject::CreateCopy() const
{
    ThrowLogicError("CreateCopy() not implemented for RefCountedObject");
}

void LRefCountedObject::SetUnshareable(bool unshareable)
{
    if (unshareable && mRefCount > 1)
        ThrowRuntimeError();
    mIsShareable = !unshareable;
}

} // namespace Kio
