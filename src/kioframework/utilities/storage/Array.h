/*
 * Keeps its elements in a std::vector and offers them through the IArray interface with 32-bit
 * counts and indexes. Range insertions and removals check the index here and pass the work to the
 * base's resizing helpers, while InsertItem goes straight to the vector. A bad index comes back as
 * E_INVALIDARG from those calls, but GetPtrAt throws, and so does RemoveItem, which reads through
 * it.
 */
#pragma once

#include "kioframework/utilities/storage/IArray.h"

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Kio {

/// A growing array of values. `InsertItem` and `Add` answer the new element's index; reading or removing an element
/// that does not exist throws `std::out_of_range`.
template <class T>
class Array : public IArray<T> {
    // std::vector<bool> packs its flags into bits, so GetData would have no bool* to return.
    static_assert(!std::is_same_v<T, bool>, "Flags belong in an ArrayBuffer");

public:
    using IArray<T>::GetData;
    using IArray<T>::GetPtrAt;

    Array() = default;
    Array(std::initializer_list<T> elements) : mElements(elements) {}
    explicit Array(std::span<const T> elements) : mElements(elements.begin(), elements.end()) {}
    Array(const Array&) = default;
    Array(Array&&) noexcept = default;
    Array& operator=(const Array&) = default;
    Array& operator=(Array&&) noexcept = default;
    virtual ~Array() = default;

    bool operator==(const Array& other) const { return mElements == other.mElements; }

    std::uint32_t GetCount() const final { return static_cast<std::uint32_t>(mElements.size()); }
    // data() of an empty vector need not be null, so null is given explicitly.
    T* GetData() final { return mElements.empty() ? nullptr : mElements.data(); }

    T* GetPtrAt(std::uint32_t index) final
    {
        if (index >= GetCount())
            throw std::out_of_range("invalid vector<T> subscript");
        return &mElements[index];
    }

    Result SetCount(std::uint32_t count) final
    {
        if (count > this->GetMaxCount())
            throw std::length_error("vector<T> too long");
        // New elements are value-initialised, which means zero for plain numbers.
        mElements.resize(count);
        return static_cast<Result>(count);
    }

    Result InsertSpace(std::uint32_t index, std::uint32_t count) final
    {
        return index > GetCount() ? E_INVALIDARG : this->InsertByResizing(index, count);
    }

    Result RemoveRange(std::uint32_t index, std::uint32_t count) final
    {
        // Unlike in InsertSpace, an index equal to the count is refused, even when `count` is 0.
        return index >= GetCount() ? E_INVALIDARG : this->RemoveByResizing(index, count);
    }

    Result InsertItem(std::uint32_t index, T item) final
    {
        if (index > GetCount())
            return E_INVALIDARG;
        // `item` is a copy by now, so a caller may pass one of the array's own elements although
        // the insertion moves them.
        mElements.insert(mElements.begin() + index, std::move(item));
        return static_cast<Result>(index);
    }

    Result RemoveItem(std::uint32_t index, T& removed) final
    {
        // A bad index throws here, before `removed` or the array has changed.
        removed = *GetPtrAt(index);
        return RemoveRange(index, 1);
    }

private:
    std::vector<T> mElements;
};

} // namespace Kio
