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
    const std::int32_t count = CountDown();
    if (count == 0) {
        mCounts.fetch_add(kCountWhileDying, std::memory_order_relaxed);
        delete this;
    }
    return count;
}

std::int32_t LRefCountedObject::CountDown()
{
    // Testing and counting are one step, or two threads could each leave the detaching to the other.
    Counts counts = mCounts;
    do {
        const bool othersAreInternal = InternalOf(counts) > 0 && AllOf(counts) == InternalOf(counts) + 1;
        // The holders that Detach dismisses come back here, and must then only count down.
        if (othersAreInternal && !mIsDetaching.exchange(true)) {
            Detach();
            mIsDetaching = false;
            return AllOf(--mCounts);
        }
    } while (!mCounts.compare_exchange_weak(counts, counts - 1));
    return AllOf(counts) - 1;
}

Result LRefCountedObject::Detach()
{
    const Counts counts = mCounts;
    return InternalOf(counts) == 0 && AllOf(counts) == 1 ? S_OK : E_FAIL;
}

ConstRCPtr<LRefCountedObject> LRefCountedObject::CreateCopy() const
{
    ThrowLogicError("CreateCopy() not implemented for RefCountedObject");
}

void LRefCountedObject::SetUnshareable(bool unshareable)
{
    if (unshareable && GetRefCount() > 1)
        ThrowRuntimeError();
    mIsShareable = !unshareable;
}

} // namespace Kio
