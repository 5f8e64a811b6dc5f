#pragma once

#include "kioframework/utilities/storage/Pair.h"

#include <array>
#include <cstdint>
#include <forward_list>
#include <utility>

namespace Kio {

/// The stock hash: `Bits` bits of the key, from bit `Shift` up.
template <unsigned Bits, unsigned Shift, class T>
constexpr unsigned GetBits(const T& key)
{
    return static_cast<unsigned>(key >> Shift) & ((1u << Bits) - 1);
}

/// The key function of something that is its own key.
template <class T>
T GetSelf(const T& value)
{
    return value;
}

/// Entries that carry their own keys, at most one a key.
template <class Entry, class Key>
class IHashedList {
public:
    virtual ~IHashedList() = default;

    virtual std::int32_t GetCount() const = 0;
    virtual void RemoveAll() = 0;
    /// True when the key is new, false when its entry was replaced.
    virtual bool Set(const Entry& entry) = 0;
    /// The key's entry, which keeps its address until it is removed, or `notFound`.
    virtual const Entry* Find(const Key& key, const Entry* notFound = nullptr) const = 0;
    /// False when there was no such key.
    virtual bool Remove(const Key& key) = 0;
};

/// An `IHashedList` of 2^`Bits` buckets, which is never rehashed. `GetKey` gives the key of an entry, `GetHashBits`
/// the bucket of a key.
template <class Entry, class Key, auto GetKey, unsigned Bits, auto GetHashBits>
class HashedList : public IHashedList<Entry, Key> {
public:
    std::int32_t GetCount() const final { return mCount; }

    void RemoveAll() final
    {
        for (Bucket& bucket : mBuckets)
            bucket.clear();
        mCount = 0;
    }

    bool Set(const Entry& entry) final
    {
        Key key = GetKey(entry);
        if (const Entry* present = Find(key)) {
            const_cast<Entry&>(*present) = entry;
            return false;
        }
        Bucket& bucket = mBuckets[GetHashBits(key)];
        bucket.push_front({std::move(key), entry});
        ++mCount;
        return true;
    }

    const Entry* Find(const Key& key, const Entry* notFound = nullptr) const final
    {
        for (const auto& [storedKey, entry] : mBuckets[GetHashBits(key)]) {
            if (storedKey == key)
                return &entry;
        }
        return notFound;
    }

    bool Remove(const Key& key) final
    {
        const bool removed = mBuckets[GetHashBits(key)].remove_if([&](const auto& item) { return item.first == key; });
        mCount -= removed;
        return removed;
    }

private:
    using Bucket = std::forward_list<Pair<Key, Entry>>;

    std::array<Bucket, std::size_t{1} << Bits> mBuckets;
    std::int32_t mCount = 0;
};

} // namespace Kio
