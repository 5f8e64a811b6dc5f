#pragma once

#include "kioframework/utilities/storage/IArray.h"

#include <array>

namespace Kio {

/// An array of at most `N` elements that never allocates. Growing it does not clear the elements it uncovers.
template <class T, std::uint32_t N>
class SimpleFixedArray final : public IArray<T> {
public:
    using IArray<T>::GetData;

    explicit SimpleFixedArray(std::uint32_t count = 0) { SetCount(count); }

    std::uint32_t GetCount() const override { return mCount; }
    std::uint32_t GetMaxCount() const override { return N; }
    T* GetData() override { return mElements.data(); }

    /// A count above `N` is cut to `N`.
    Result SetCount(std::uint32_t count) override
    {
        mCount = std::min(count, N);
        return static_cast<Result>(mCount);
    }

    Result InsertSpace(std::uint32_t index, std::uint32_t count) override
    {
        return this->InsertByResizing(index, count);
    }
    Result RemoveRange(std::uint32_t index, std::uint32_t count) override
    {
        return this->RemoveByResizing(index, count);
    }

private:
    std::uint32_t mCount = 0;
    std::array<T, N> mElements{};
};

} // namespace Kio
