/*
 * Manages one raw block from an allocator chosen at compile time. RoundUp turns a size into a
 * capacity, and CanKeep decides whether the present block still serves. SetSize preserves the
 * contents when it has to reallocate, whereas SetCapacity swaps in a fresh block and loses them.
 * LBufferT puts reference counting and cloning on top of the same storage.
 */
#pragma once

#include "kioframework/objectbase/Exception.h"
#include "kioframework/utilities/storage/Allocator.h"
#include "kioframework/utilities/storage/IBuffer.h"

#include <algorithm>
#include <cstring>

namespace Kio {

/// A buffer that owns its block. It never grows ahead of demand: the capacity is the size rounded up to a multiple
/// of `Granularity`, and shrinking keeps the block while at most `Slack` bytes would lie spare.
template <std::size_t Granularity, std::size_t Slack, IAllocator* (*GetAllocator)() = &GetSystemAllocator>
class BufferT : public virtual IBuffer {
    static_assert(Granularity > 0 && (Granularity & (Granularity - 1)) == 0, "the granularity is a power of two");

public:
    BufferT() = default;

    /// A `capacity` above `size` is reserved, unless it exceeds it by more than the slack.
    explicit BufferT(std::size_t size, std::size_t capacity = 0, bool zeroFill = true)
    {
        // With a slack of 64, size 50 and capacity 100 reserve 100 bytes, which SetSize then
        // keeps. A capacity of 200 would leave 150 spare, so it is ignored and SetSize allocates
        // for 50 alone.
        if (capacity > size && CanKeep(capacity, size))
            ReplaceBlock(capacity);
        BufferT::SetSize(size);
        if (zeroFill && mSize != 0)
            std::memset(mBlock, 0, mSize);
    }

    BufferT(const BufferT&) = delete;
    BufferT& operator=(const BufferT&) = delete;
    virtual ~BufferT() { GetAllocator()->Free(mBlock); }

    std::size_t GetSize() const override { return mSize; }
    std::size_t GetCapacity() const override { return mCapacity; }
    void* GetData() override { return mBlock; }
    const void* GetData() const override { return mBlock; }

    std::size_t SetSize(std::size_t size) override
    {
        // Without a block there are no contents to carry over, so a plain allocation will do.
        if (mCapacity == 0)
            return BufferT::SetCapacity(size);
        if (!CanKeep(mCapacity, size)) {
            const std::size_t capacity = RoundUp(size);
            // Checked throws before the assignment, so after a failure mBlock still points to the
            // old block, which remains valid. For size 0, Realloc releases the block and the null
            // it returns is accepted.
            mBlock = Checked(GetAllocator()->Realloc(mBlock, capacity), capacity);
            mCapacity = capacity;
        }
        return mSize = size;
    }

    // Sets the size as well as the capacity. The contents survive only if the rounded capacity
    // equals the present one; otherwise the new block is uninitialised.
    std::size_t SetCapacity(std::size_t size) override
    {
        if (const std::size_t capacity = RoundUp(size); capacity != mCapacity)
            ReplaceBlock(capacity);
        return mSize = size;
    }

private:
    // Granularity - 1 is the most that rounding up can leave spare, so it is tolerated even with
    // no slack. With granularity 16, slack 0 and capacity 32, size 17 keeps the block (15 spare)
    // but size 16 does not (16 spare).
    static constexpr bool CanKeep(std::size_t capacity, std::size_t size)
    {
        return size <= capacity && capacity - size <= std::max(Slack, Granularity - 1);
    }

    static std::size_t RoundUp(std::size_t size)
    {
        // With granularity 16, 20 becomes 35 and the mask brings it down to 32; 0 stays 0. Near
        // the top of the range the sum wraps round to a small number, which the next test catches.
        const std::size_t rounded = (size + Granularity - 1) & ~(Granularity - 1);
        if (rounded < size)
            throw Exception<std::bad_alloc>();
        return rounded;
    }

    static void* Checked(void* block, std::size_t requested)
    {
        // Null is a failure only if bytes were requested.
        if (!block && requested != 0)
            throw Exception<std::bad_alloc>();
        return block;
    }

    void ReplaceBlock(std::size_t capacity)
    {
        // The new block is obtained before the old one is freed, so an exception leaves the buffer
        // as it was. mSize is left to the caller.
        void* const block = capacity == 0 ? nullptr : Checked(GetAllocator()->Alloc(capacity), capacity);
        GetAllocator()->Free(std::exchange(mBlock, block));
        mCapacity = capacity;
    }

    void* mBlock = nullptr;
    std::size_t mSize = 0;
    std::size_t mCapacity = 0;
};

/// A BufferT that is shared by reference.
template <std::size_t Granularity, std::size_t Slack, IAllocator* (*GetAllocator)() = &GetSystemAllocator>
class LBufferT final : public BufferT<Granularity, Slack, GetAllocator>, public LIBuffer {
public:
    using BufferT<Granularity, Slack, GetAllocator>::BufferT;

    static RCPtr<LIBuffer> Create(std::size_t size, std::size_t capacity = 0, bool zeroFill = true)
    {
        return MakeRC<LBufferT>(size, capacity, zeroFill);
    }

    // Bytes beyond the end of the source stay zero, as Create clears the block: Clone(8, 6) of a
    // 10-byte buffer copies 4 bytes and leaves 4 zero. An offset at or past the end gives zeros
    // only.
    RCPtr<LIBuffer> Clone(std::size_t size, std::size_t offset = 0) const override
    {
        RCPtr<LIBuffer> clone = Create(size);
        if (size != 0 && offset < this->GetSize())
            std::memcpy(clone->GetData(), GetDataAt(offset), std::min(size, this->GetSize() - offset));
        return clone;
    }

    ConstRCPtr<LRefCountedObject> CreateCopy() const override { return Clone(this->GetSize()); }
};

} // namespace Kio
