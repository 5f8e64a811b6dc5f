#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/utilities/storage/HashedList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Kio {

template <class Object, class Key>
struct PurgableCacheEntry {
    Key key{};
    RCPtr<Object> object;
    std::uint32_t lastUse = 0;

    bool IsEmpty() const { return !object; }

    /// The key stays.
    void Clear()
    {
        object.Reset();
        lastUse = 0;
    }
};

/// Keeps a fixed number of objects that are expensive to make, and gives up the one unused for longest when it is full.
/// `GetKey` gives the key of a descriptor, `GetHashBits` a number below 2^`Bits` for a key.
template <class Object, class Descriptor, class Key, auto GetKey, unsigned Bits, auto GetHashBits>
class PurgableObjectCache {
public:
    explicit PurgableObjectCache(std::uint32_t capacity) : mEntries(std::max(capacity, 1u)) {}
    PurgableObjectCache(const PurgableObjectCache&) = delete;
    PurgableObjectCache& operator=(const PurgableObjectCache&) = delete;

    /// The descriptor's slot, for the caller to fill when it is null; `reset` empties it first. The slot may pass to
    /// another descriptor at the next call.
    RCPtr<Object>& Get(const Descriptor& descriptor, bool reset = false)
    {
        const Key key = GetKey(descriptor);
        Entry* const* indexed = mIndex.Find(key);
        Entry& entry = indexed ? **indexed : ClaimEntry(key);
        if (reset)
            entry.Clear();
        entry.lastUse = ++mClock;
        return entry.object;
    }

    /// Releases the descriptor's object. `S_FALSE` when the cache does not know it.
    Result Remove(const Descriptor& descriptor)
    {
        Entry* const* indexed = mIndex.Find(GetKey(descriptor));
        if (!indexed)
            return S_FALSE;
        (*indexed)->Clear();
        return S_OK;
    }

    /// Releases the objects last used before the previous purge, and answers how many.
    std::uint32_t Purge()
    {
        std::uint32_t purged = 0;
        for (Entry& entry : mEntries) {
            if (!entry.IsEmpty() && static_cast<std::int32_t>(entry.lastUse - mPurgeMark) < 0) {
                entry.Clear();
                ++purged;
            }
        }
        mPurgeMark = mClock;
        return purged;
    }

private:
    using Entry = PurgableCacheEntry<Object, Key>;

    static Key GetEntryID(Entry* entry) { return entry->key; }

    Entry& ClaimEntry(const Key& key)
    {
        const auto used = static_cast<std::size_t>(mIndex.GetCount());
        Entry& entry = used < mEntries.size() ? mEntries[used] : EvictEntry();
        entry.key = key;
        mIndex.Set(&entry);
        return entry;
    }

    Entry& EvictEntry()
    {
        auto victim = std::ranges::find_if(mEntries, &Entry::IsEmpty);
        if (victim == mEntries.end())
            victim =
                std::ranges::max_element(mEntries, {}, [this](const Entry& entry) { return mClock - entry.lastUse; });
        mIndex.Remove(victim->key);
        victim->Clear();
        return *victim;
    }

    std::vector<Entry> mEntries;
    HashedList<Entry*, Key, &GetEntryID, Bits, GetHashBits> mIndex;
    std::uint32_t mClock = 0;
    std::uint32_t mPurgeMark = 0;
};

} // namespace Kio
