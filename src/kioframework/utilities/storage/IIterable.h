#pragma once

#include "kioframework/objectbase/Result.h"

#include <cstdint>
#include <utility>

namespace Kio {

/// Whether `count` elements from `index` on lie among the first `size`. Safe against wrapping.
constexpr bool IsRangeWithin(std::uint32_t index, std::uint32_t count, std::uint32_t size)
{
    return index <= size && count <= size - index;
}

/// What every sequence container offers. A container supplies the positions and the three size primitives; the
/// editing operations are built on those.
///
/// A `Result` of 0 or more is success. Positions and element addresses last until the count changes.
template <class T>
class IIterable {
public:
    /// Designates one element; only the container that made it can interpret it.
    using Position = T*;

    struct Iterator {
        const IIterable* container;
        Position position;

        const T& operator*() const { return container->ValueAt(position); }
        bool operator==(const Iterator& other) const { return position == other.position; }
        Iterator& operator++()
        {
            position = container->Advance(position, 1);
            return *this;
        }
    };

    virtual std::uint32_t GetCount() const = 0;
    virtual std::uint32_t GetMaxCount() const { return INT32_MAX; }
    bool IsEmpty() const { return GetCount() == 0; }

    virtual Position GetBeginPosition() const = 0;
    virtual Position GetEndPosition() const = 0;
    /// The position `steps` further, held between the begin and end positions.
    virtual Position Advance(Position position, std::int32_t steps) const = 0;
    virtual T& ValueAt(Position position) = 0;
    const T& ValueAt(Position position) const { return Mutable().ValueAt(position); }
    Iterator Begin() const { return {this, GetBeginPosition()}; }
    Iterator End() const { return {this, GetEndPosition()}; }

    /// The index must be below the count.
    virtual T* GetPtrAt(std::uint32_t index) { return &ValueAt(PositionAt(index)); }
    const T* GetPtrAt(std::uint32_t index) const { return Mutable().GetPtrAt(index); }

    /// The index of the first equal element, or -1.
    template <class Value>
    std::int32_t IndexOf(const Value& value) const
    {
        std::int32_t index = 0;
        for (Iterator element = Begin(), end = End(); element != end; ++element, ++index) {
            if (*element == value)
                return index;
        }
        return -1;
    }

    /// The three size primitives answer the new count.
    virtual Result SetCount(std::uint32_t count) = 0;
    virtual Result InsertSpace(std::uint32_t index, std::uint32_t count) = 0;
    virtual Result RemoveRange(std::uint32_t index, std::uint32_t count) = 0;

    Result Clear() { return SetCount(0) == 0 ? S_OK : E_FAIL; }

    /// Takes the item by value, so that it may be an element of this container.
    virtual Result InsertItem(std::uint32_t index, T item)
    {
        const Result result = InsertSpace(index, 1);
        if (Succeeded(result))
            *GetPtrAt(index) = std::move(item);
        return result;
    }

    Result Add(T item) { return InsertItem(GetCount(), std::move(item)); }

    /// Hands the element to `removed` and answers the new count.
    virtual Result RemoveItem(std::uint32_t index, T& removed)
    {
        if (index >= GetCount())
            return E_INVALIDARG;
        removed = *GetPtrAt(index);
        return RemoveRange(index, 1);
    }

    virtual Result RemoveLast(T& removed) { return RemoveItem(GetCount() - 1, removed); }

    /// Answers the new count. `other` may be this container.
    Result Append(const IIterable& other)
    {
        const std::uint32_t oldCount = GetCount();
        const std::uint32_t newCount = oldCount + other.GetCount();
        if (newCount > oldCount && SetCount(newCount) != static_cast<Result>(newCount))
            return E_FAIL;

        Iterator source = other.Begin();
        for (Position target = PositionAt(oldCount); target != GetEndPosition(); target = Advance(target, 1), ++source)
            ValueAt(target) = *source;
        return static_cast<Result>(newCount);
    }

    Result Assign(const IIterable& other)
    {
        if (&other == this)
            return static_cast<Result>(GetCount());
        SetCount(0);
        return Append(other);
    }

    Result Swap(std::uint32_t first, std::uint32_t second)
    {
        if (first >= GetCount() || second >= GetCount())
            return E_INVALIDARG;
        std::swap(*GetPtrAt(first), *GetPtrAt(second));
        return S_OK;
    }

protected:
    ~IIterable() = default;

private:
    IIterable& Mutable() const { return const_cast<IIterable&>(*this); }
    Position PositionAt(std::uint32_t index) const
    {
        return Advance(GetBeginPosition(), static_cast<std::int32_t>(index));
    }
};

} // namespace Kio
