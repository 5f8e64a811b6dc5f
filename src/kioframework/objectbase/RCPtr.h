#pragma once

#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/objectbase/SourceLocation.h"

#include <compare>
#include <cstddef>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Kio {

namespace Detail {

template <class S, class T>
concept UsableAs = std::is_convertible_v<S*, T*>;

/// False when a handle may keep `object`; otherwise `copy` is what it has to hold in its place.
bool CopyIfShared(const LRefCountedObject& object, ConstRCPtr<LRefCountedObject>& copy);
[[noreturn]] void ThrowUnusableCopy(const std::type_info& wanted, SourceLocation where = SourceLocation::current());

} // namespace Detail

/// Owning handle with read-only access to a LRefCountedObject: null, or exactly one reference.
///
/// Construction converts only to a base; assignment from a handle of another type casts dynamically and stores null
/// when the object is no T. Copying and destroying need the complete T, so a class that holds a handle to a
/// forward-declared type defines its constructors and destructor out of line. One handle serves one thread at a time.
template <class T>
class ConstRCPtr {
public:
    constexpr ConstRCPtr() noexcept = default;
    constexpr ConstRCPtr(std::nullptr_t) noexcept {}

    // Delegates, so that the destructor gives the reference back when unsharing throws.
    ConstRCPtr(const T* object) : ConstRCPtr()
    {
        mObject = const_cast<T*>(object);
        AddRef();
    }

    ConstRCPtr(const ConstRCPtr& other) : ConstRCPtr(other.Get()) {}
    ConstRCPtr(ConstRCPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}

    template <Detail::UsableAs<T> S>
    ConstRCPtr(const ConstRCPtr<S>& other) : ConstRCPtr(other.Get())
    {
    }

    template <Detail::UsableAs<T> S>
    ConstRCPtr(ConstRCPtr<S>&& other) noexcept : mObject(std::exchange(other.mObject, nullptr))
    {
    }

    ~ConstRCPtr()
    {
        if (mObject)
            Counted().Release();
    }

    ConstRCPtr& operator=(const ConstRCPtr& other)
    {
        if (this != &other)
            Assign(other.Get());
        return *this;
    }

    ConstRCPtr& operator=(ConstRCPtr&& other) noexcept
    {
        ConstRCPtr taken(std::move(other));
        std::swap(mObject, taken.mObject);
        return *this;
    }

    template <class S>
    ConstRCPtr& operator=(const ConstRCPtr<S>& other)
    {
        Assign(dynamic_cast<const T*>(other.Get()));
        return *this;
    }

    /// The handle is already null when the object is released.
    void Reset() noexcept { const ConstRCPtr old(std::move(*this)); }

    /// Replaces an object that has other holders by a private copy. Throws a logic error when there can be none.
    void Unshare()
    {
        ConstRCPtr<LRefCountedObject> copy;
        if (!mObject || !Detail::CopyIfShared(Counted(), copy))
            return;
        *this = copy;
        if (!mObject)
            Detail::ThrowUnusableCopy(typeid(T));
    }

    const T* Get() const noexcept { return mObject; }
    const T* operator->() const noexcept { return mObject; }
    const T& operator*() const noexcept { return *mObject; }
    explicit operator bool() const noexcept { return mObject != nullptr; }

    template <class S>
    bool operator==(const ConstRCPtr<S>& other) const noexcept
    {
        return Get() == other.Get();
    }

    template <class S>
    bool operator==(const S* object) const noexcept
    {
        return Get() == object;
    }

    bool operator==(std::nullptr_t) const noexcept { return mObject == nullptr; }

    /// By address, for use as a key.
    template <class S>
    std::strong_ordering operator<=>(const ConstRCPtr<S>& other) const noexcept
    {
        return std::compare_three_way()(Get(), other.Get());
    }

private:
    template <class>
    friend class ConstRCPtr;

    LRefCountedObject& Counted() const noexcept { return *mObject; }

    void AddRef()
    {
        if (!mObject)
            return;
        Counted().AddRef();
        if (!Counted().IsShareable()) [[unlikely]]
            Unshare();
    }

    void Assign(const T* object)
    {
        if (object == mObject)
            return;
        // Released last: the old object may be all that keeps the new one alive, and its destructor may look here.
        const ConstRCPtr old(std::move(*this));
        mObject = const_cast<T*>(object);
        AddRef();
    }

    T* mObject = nullptr;
};

/// Owning handle with full access to its object; otherwise a ConstRCPtr, and accepted wherever one is.
template <class T>
class RCPtr : public ConstRCPtr<T> {
public:
    constexpr RCPtr() noexcept = default;
    constexpr RCPtr(std::nullptr_t) noexcept {}
    RCPtr(T* object) : ConstRCPtr<T>(object) {}

    template <Detail::UsableAs<T> S>
    RCPtr(const RCPtr<S>& other) : ConstRCPtr<T>(other.Get())
    {
    }

    template <Detail::UsableAs<T> S>
    RCPtr(RCPtr<S>&& other) noexcept : ConstRCPtr<T>(std::move(other))
    {
    }

    template <class S>
    RCPtr& operator=(const RCPtr<S>& other)
    {
        ConstRCPtr<T>::operator=(other);
        return *this;
    }

    T* Get() const noexcept { return const_cast<T*>(ConstRCPtr<T>::Get()); }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
};

/// Makes an object and its first handle.
template <class T, class... Args>
RCPtr<T> MakeRC(Args&&... args)
{
    return RCPtr<T>(new T(std::forward<Args>(args)...));
}

/// A new handle to the same object seen as a T, or null when it is no T.
template <class T, class S>
RCPtr<T> RCPtrDynamicCast(const RCPtr<S>& other)
{
    return dynamic_cast<T*>(other.Get());
}

template <class T, class S>
ConstRCPtr<T> RCPtrDynamicCast(const ConstRCPtr<S>& other)
{
    return dynamic_cast<const T*>(other.Get());
}

} // namespace Kio

template <class T>
struct std::hash<Kio::ConstRCPtr<T>> {
    std::size_t operator()(const Kio::ConstRCPtr<T>& handle) const noexcept
    {
        return reinterpret_cast<std::uintptr_t>(handle.Get());
    }
};

template <class T>
struct std::hash<Kio::RCPtr<T>> : std::hash<Kio::ConstRCPtr<T>> {
};
