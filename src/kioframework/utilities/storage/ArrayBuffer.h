#pragma once

#include "kioframework/utilities/storage/Buffer.h"
#include "kioframework/utilities/storage/IArray.h"

#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

namespace Kio {

/// An array of plain values in a byte buffer. New elements are all zero bytes; `InsertItem` and `Add` answer the new
/// count. The block grows by `Step` elements and is kept while at most `Slack` elements' room lies spare.
template <class T, std::size_t Step = 1, std::size_t Slack = 0>
class ArrayBuffer : public IArray<T> {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using IArray<T>::GetData;

    virtual ~ArrayBuffer() = default;

    std::uint32_t GetCount() const override { return static_cast<std::uint32_t>(mBuffer.GetSize() / sizeof(T)); }
    T* GetData() override { return static_cast<T*>(mBuffer.GetData()); }

    Result SetCount(std::uint32_t count) final
    {
        if (count > this->GetMaxCount())
            return E_INVALIDARG;
        const std::uint32_t oldCount = GetCount();
        ResizeStorage(count);
        if (count > oldCount)
            std::memset(static_cast<void*>(GetData() + oldCount), 0, (count - oldCount) * sizeof(T));
        return static_cast<Result>(count);
    }

    Result InsertSpace(std::uint32_t index, std::uint32_t count) final { return this->InsertByResizing(index, count); }

    Result RemoveRange(std::uint32_t index, std::uint32_t count) final { return this->RemoveByResizing(index, count); }

protected:
    /// Keeps the elements that still fit and clears nothing.
    virtual void ResizeStorage(std::uint32_t count) { mBuffer.SetSize(count * sizeof(T)); }

private:
    BufferT<std::bit_ceil(Step * sizeof(T)), Slack * sizeof(T)> mBuffer;
};

/// An `ArrayBuffer` that needs no heap block for up to `InlineCount` elements.
template <class T, std::uint32_t InlineCount>
class ArrayBufferM final : public ArrayBuffer<T> {
    using Heap = ArrayBuffer<T>;

public:
    using IArray<T>::GetData;

    std::uint32_t GetCount() const override { return mCount; }
    T* GetData() override { return mCount > InlineCount ? Heap::GetData() : mInline.data(); }

private:
    void ResizeStorage(std::uint32_t count) override
    {
        const bool wasOnHeap = mCount > InlineCount;
        if (count > InlineCount) {
            Heap::ResizeStorage(count);
            if (!wasOnHeap)
                std::copy_n(mInline.data(), mCount, Heap::GetData());
        } else if (wasOnHeap) {
            std::copy_n(Heap::GetData(), count, mInline.data());
            Heap::ResizeStorage(0);
        }
        mCount = count;
    }

    std::uint32_t mCount = 0;
    std::array<T, InlineCount> mInline{};
};

} // namespace Kio
