#include "devicecontrol/ParamCache.h"

#include "model/ValueBuilders.h"

#include <gmock/gmock.h>

using namespace Kio;
using namespace Testing;
using testing::ElementsAre;

TEST(ParamValues, EntryIsValueThenIdThenSubKey)
{
    const ParamValue entry(ParamDescriptor(7, Variant(true)), Blob({9}));
    EXPECT_EQ(Batch({entry}), List({List({Blob({9}), Variant(7), Variant(true)})}));
    EXPECT_THAT(Batch({entry}).GetEntries(), ElementsAre(entry));
}

TEST(ParamValues, MalformedEntriesAreReportedAndSkipped)
{
    const ParamValues list(List({List({Blob({1}), Variant(1)}), Variant(5), List({Blob({2}), Variant(2), Variant()})}));
    ParamValue entry;
    EXPECT_EQ(list.GetEntry(0, entry), -7);
    EXPECT_EQ(list.GetEntry(1, entry), -7);
    EXPECT_EQ(list.GetEntry(3, entry), -4);
    EXPECT_EQ(ParamValues(Blob({1})).GetEntry(0, entry), -4);
    EXPECT_THAT(list.GetEntries(), ElementsAre(Entry(2, Blob({2}))));
}

TEST(ParamCache, TellsChangedFromUnchangedAndRefusesOtherIndexes)
{
    struct WatchedCache : LParamCache {
        using LParamCache::LParamCache;
        Result OnValueChanged(int index, const Variant&) override { return changed.push_back(index), E_FAIL; }
        std::vector<int> changed;
    } cache(2);

    EXPECT_EQ(cache.Set(Key(0), Blob({1}), false), S_OK);
    EXPECT_EQ(cache.Set(Key(0), Blob({1}), true), S_FALSE);
    EXPECT_EQ(cache.Set(Key(1), Blob({1}), true), S_OK);
    EXPECT_THAT(cache.changed, ElementsAre(1));
    for (const int index : {-1, 2}) {
        Variant value(true);
        EXPECT_EQ(cache.Set(Key(index), Blob({1}), true), -1);
        EXPECT_EQ(cache.Get(Key(index), value), -1);
        EXPECT_TRUE(value.IsEmpty());
    }
}

TEST(ParamCache, SubKeysKeepASortedListAndNeverReplaceAPlainValue)
{
    LParamCache cache(2);
    const auto sub = [](int index, int subKey) { return ParamDescriptor(index, Variant(subKey)); };
    for (const int subKey : {5, 1, 9, 3})
        EXPECT_EQ(cache.Set(sub(0, subKey), Blob({0}), false), S_OK);
    EXPECT_EQ(cache.Set(sub(0, 5), Blob({0}), false), S_FALSE);
    EXPECT_EQ(cache.Set(sub(0, 5), Blob({7}), false), S_OK);

    Variant value;
    EXPECT_EQ(cache.Get(sub(0, 4), value), S_FALSE);
    EXPECT_EQ(cache.Get(sub(0, 5), value), S_OK);
    EXPECT_EQ(value, Blob({7}));
    cache.Get(Key(0), value);
    EXPECT_EQ(value,
              Batch({{sub(0, 1), Blob({0})}, {sub(0, 3), Blob({0})}, {sub(0, 5), Blob({7})}, {sub(0, 9), Blob({0})}}));

    cache.Set(Key(1), Blob({1}), false);
    EXPECT_EQ(cache.Set(sub(1, 0), Blob({2}), false), -4);
    cache.Get(Key(1), value);
    EXPECT_EQ(value, Blob({1}));
}
