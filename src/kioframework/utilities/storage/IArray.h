#pragma once

#include "kioframework/utilities/storage/IIterable.h"

#include <algorithm>
#include <cstddef>

namespace Kio {

/// A sequence in one contiguous block, in which a position is an element's address. It is a standard range too.
template <class T>
class IArray : public IIterable<T> {
public:
    using typename IIterable<T>::Position;
    using IIterable<T>::GetPtrAt;
    using IIterable<T>::ValueAt;

    virtual T* GetData() = 0;
    const T* GetData() const { return const_cast<IArray*>(this)->GetData(); }

    T* GetPtrAt(std::uint32_t index) override { return GetData() + index; }
    T& operator[](std::uint32_t index) { return *GetPtrAt(index); }
    const T& operator[](std::uint32_t index) const { return *GetPtrAt(index); }

    T* begin() { return GetData(); }
    T* end() { return GetData() + this->GetCount(); }
    const T* begin() const { return GetData(); }
    const T* end() const { return GetData() + this->GetCount(); }

    Position GetBeginPosition() const final { return this->IsEmpty() ? nullptr : const_cast<T*>(GetData()); }
    Position GetEndPosition() const final { return GetBeginPosition() + this->GetCount(); }
    T& ValueAt(Position position) final { return *position; }
    Position Advance(Position position, std::int32_t steps) const final
    {
        const Position first = GetBeginPosition();
        return first + std::clamp<std::ptrdiff_t>(position - first + steps, 0, this->GetCount());
    }

protected:
    ~IArray() = default;

    /// `InsertSpace` for a container that can only be resized at its end: grows it and rotates the new elements in.
    Result InsertByResizing(std::uint32_t index, std::uint32_t count)
    {
        const std::uint32_t oldCount = this->GetCount();
        if (count == 0)
            return static_cast<Result>(oldCount);
        if (index > oldCount || !IsRangeWithin(oldCount, count, this->GetMaxCount()))
            return E_INVALIDARG;
        const Result result = this->SetCount(oldCount + count);
        if (Succeeded(result))
            std::rotate(begin() + index, begin() + oldCount, end());
        return result;
    }

    /// `RemoveRange` for such a container.
    Result RemoveByResizing(std::uint32_t index, std::uint32_t count)
    {
        const std::uint32_t oldCount = this->GetCount();
        if (count == 0)
            return static_cast<Result>(oldCount);
        if (!IsRangeWithin(index, count, oldCount))
            return E_INVALIDARG;
        std::move(begin() + index + count, end(), begin() + index);
        return this->SetCount(oldCount - count);
    }
};

} // namespace Kio
