/*
 * Checks three keyed containers: a hashed list of entries, a map keyed by object identity, and a
 * cache that gives up old objects. The tests look at which entry a key reaches, what the result of
 * a call says, and which references are released.
 */
#include "kioframework/utilities/storage/HashedList.h"
#include "kioframework/utilities/storage/Holder.h"
#include "kioframework/utilities/storage/PurgableObjectCache.h"
#include "kioframework/utilities/storage/RCPtrMap.h"

#include <gtest/gtest.h>

namespace Kio {
namespace {

using Number = LHolder<int>;
using Entry = Pair<int, char>;

int KeyOf(const Entry& entry)
{
    return entry.first;
}

TEST(HashedList, KeysThatShareABucketStayApartAndKeepTheirAddress)
{
    HashedList<Entry, int, &KeyOf, 8, &GetBits<8, 4, int>> list;
    EXPECT_TRUE(list.Set({16, 'a'}));
    const Entry* first = list.Find(16);
    // 16 and 4112 differ only in bit 12, so they agree in bits 4 to 11.
    EXPECT_TRUE(list.Set({16 + 4096, 'b'}));
    EXPECT_TRUE(list.Set({-16, 'c'}));
    EXPECT_FALSE(list.Set({16, 'd'}));
    // The pointer was taken before the later insertions; replacing a value writes into the same
    // entry, so it now reads 'd'.
    EXPECT_EQ(first->second, 'd');

    EXPECT_TRUE(list.Remove(16));
    EXPECT_FALSE(list.Remove(16));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Find(16 + 4096)->second, 'b');

    list.RemoveAll();
    const Entry fallback;
    EXPECT_EQ(list.Find(-16, &fallback), &fallback);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(RCPtrMap, IsKeyedByIdentityAndNotByValue)
{
    const auto key = MakeStringable(L"same");
    RCPtrMap<LTaggableObject, Number> map;
    EXPECT_TRUE(map.SetValue(key, Number::Create(1)));
    EXPECT_FALSE(map.SetValue(key, Number::Create(2)));
    EXPECT_EQ(map.GetValue(key)->GetValue(), 2);
    EXPECT_EQ(map.Lookup(key)->ToString(), L"same");
    // A second object with the same text is a different key.
    EXPECT_FALSE(map.GetValue(MakeStringable(L"same")));

    EXPECT_TRUE(map.RemoveKey(key));
    EXPECT_EQ(key->GetRefCount(), 1);
}

// Starts with the keys 0, 1, 2 used in that order. Get hands out a reference to the handle, which
// is how values are stored.
struct Cache : PurgableObjectCache<Number, int, int, &GetSelf<int>, 8, &GetBits<8, 4, int>> {
    Cache() : PurgableObjectCache(3)
    {
        for (const int key : {0, 1, 2})
            Get(key) = Number::Create(key);
    }
};

TEST(PurgableObjectCache, TakesAnEmptyEntryBeforeTheOneUnusedForLongest)
{
    Cache cache;
    // Makes 1 the longest unused key, so key 3 takes its entry. Removing 3 then leaves an empty
    // entry for key 4, and 2, by now the oldest, survives.
    cache.Get(0);
    cache.Get(3) = Number::Create(3);
    EXPECT_EQ(cache.Remove(1), S_FALSE);

    EXPECT_EQ(cache.Remove(3), S_OK);
    cache.Get(4) = Number::Create(4);
    for (const int key : {0, 2, 4})
        EXPECT_EQ(cache.Get(key)->GetValue(), key);
    EXPECT_FALSE(cache.Get(2, true));
}

TEST(PurgableObjectCache, PurgeReleasesWhatWasLastUsedBeforeThePreviousPurge)
{
    Cache cache;
    EXPECT_EQ(cache.Purge(), 0u);
    cache.Get(0);
    // The answer is 1, for key 1. Key 0 was used again, and key 2, the latest one used when the
    // first purge ran, is not counted.
    EXPECT_EQ(cache.Purge(), 1u);
    EXPECT_TRUE(cache.Get(0));
    EXPECT_FALSE(cache.Get(1));
}

} // namespace
} // namespace Kio
