#pragma once

#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/TaggableObject.h"
#include "kioframework/utilities/storage/IArray.h"

#include <concepts>
#include <iterator>
#include <vector>

namespace Kio {

/// An array of owning handles, null ones included; used as `RCPtrArray` and `ConstRCPtrArray`.
///
/// `InsertItem` and `Add` answer the new element's index; removing an element that does not exist throws "Out of
/// Range". Objects are released in index order and only once they have left the array, so a destructor may edit it.
template <class Handle>
class HandleArray : public IArray<Handle> {
public:
    using IArray<Handle>::GetData;

    /// Starts with `count` null handles.
    explicit HandleArray(std::uint32_t count, std::uint32_t capacity = 0) : mSlots(count) { mSlots.reserve(capacity); }
    HandleArray() = default;
    HandleArray(const HandleArray&) = default;
    HandleArray(HandleArray&&) noexcept = default;
    HandleArray& operator=(const HandleArray&) = default;
    HandleArray& operator=(HandleArray&&) noexcept = default;
    virtual ~HandleArray() { ReleaseRange(0, GetCount()); }

    /// Holds the same objects as `other`: the read-only form of a mutable array.
    template <std::convertible_to<Handle> OtherHandle>
    HandleArray(const HandleArray<OtherHandle>& other) : mSlots(other.begin(), other.end())
    {
    }

    std::uint32_t GetCount() const final { return static_cast<std::uint32_t>(mSlots.size()); }
    Handle* GetData() final { return mSlots.data(); }

    Result SetCount(std::uint32_t count) final
    {
        if (count > this->GetMaxCount())
            return E_INVALIDARG;
        if (count < GetCount())
            return RemoveRange(count, GetCount() - count);
        mSlots.resize(count);
        return static_cast<Result>(count);
    }

    Result InsertSpace(std::uint32_t index, std::uint32_t count) final { return this->InsertByResizing(index, count); }

    Result InsertItem(std::uint32_t index, Handle item) final
    {
        if (index > GetCount())
            return E_INVALIDARG;
        mSlots.insert(mSlots.begin() + index, std::move(item));
        return static_cast<Result>(index);
    }

    /// A range that passes the end is removed as far as it goes before the exception is thrown.
    Result RemoveRange(std::uint32_t index, std::uint32_t count) final
    {
        const std::uint32_t present = index < GetCount() ? std::min(count, GetCount() - index) : 0;
        if (present > 0)
            ReleaseRange(index, present);
        if (present < count)
            ThrowOutOfRange();
        return static_cast<Result>(GetCount());
    }

    Result RemoveAt(std::uint32_t index, std::uint32_t count = 1) { return RemoveRange(index, count); }

    Result RemoveItem(std::uint32_t index, Handle& removed) final
    {
        if (index >= GetCount())
            ThrowOutOfRange();
        Handle item = std::move(mSlots[index]);
        mSlots.erase(mSlots.begin() + index);
        removed = std::move(item);
        return static_cast<Result>(GetCount());
    }

    /// An empty array gives `E_FAIL` and a null handle.
    Result RemoveLast(Handle& removed) final
    {
        removed.Reset();
        return mSlots.empty() ? E_FAIL : RemoveItem(GetCount() - 1, removed);
    }

private:
    void ReleaseRange(std::uint32_t index, std::uint32_t count)
    {
        const auto first = mSlots.begin() + index;
        std::vector<Handle> released(std::make_move_iterator(first), std::make_move_iterator(first + count));
        mSlots.erase(first, first + count);
        for (Handle& handle : released)
            handle.Reset();
    }

    std::vector<Handle> mSlots;
};

template <class T>
using RCPtrArray = HandleArray<RCPtr<T>>;

template <class T>
using ConstRCPtrArray = HandleArray<ConstRCPtr<T>>;

/// An `RCPtrArray` that is itself shared by reference.
template <class T>
class LRCPtrArray : public RCPtrArray<T>, public LTaggableObject {
public:
    explicit LRCPtrArray(std::uint32_t count = 0) : RCPtrArray<T>(count) {}
};

} // namespace Kio
