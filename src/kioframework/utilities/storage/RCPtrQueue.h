#pragma once

#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/Mutex.h"
#include "kioframework/utilities/storage/RCPtrArray.h"

namespace Kio {

/// A first-in, first-out ring of owning handles that starts with `Capacity` slots and grows rather than drop anything.
template <class T, std::uint32_t Capacity>
class RCPtrQueue {
public:
    /// Every operation holds `mutex`, if there is one; it must outlive the queue.
    explicit RCPtrQueue(Mutex* mutex = nullptr) : mSlots(Capacity), mMutex(mutex) { static_assert(Capacity > 0); }

    std::uint32_t GetCount() const
    {
        const auto lock = Lock();
        return (mWriteIndex + mSlots.GetCount() - mReadIndex) % mSlots.GetCount();
    }

    void Enqueue(RCPtr<T> item)
    {
        const auto lock = Lock();
        // One slot always stays free, or a full ring could not be told from an empty one.
        if (Next(mWriteIndex) == mReadIndex) {
            mSlots.InsertSpace(mWriteIndex, 1);
            if (mReadIndex > mWriteIndex)
                ++mReadIndex;
        }
        mSlots[mWriteIndex] = std::move(item);
        mWriteIndex = Next(mWriteIndex);
    }

    /// Throws a runtime error when the queue is empty.
    RCPtr<T> Dequeue()
    {
        const auto lock = Lock();
        if (mReadIndex == mWriteIndex)
            ThrowRuntimeError();
        return std::move(mSlots[std::exchange(mReadIndex, Next(mReadIndex))]);
    }

private:
    std::unique_lock<Mutex> Lock() const { return mMutex ? std::unique_lock(*mMutex) : std::unique_lock<Mutex>(); }
    std::uint32_t Next(std::uint32_t index) const { return (index + 1) % mSlots.GetCount(); }

    RCPtrArray<T> mSlots;
    std::uint32_t mWriteIndex = 0;
    std::uint32_t mReadIndex = 0;
    Mutex* mMutex;
};

} // namespace Kio
