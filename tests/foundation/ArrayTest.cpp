/*
 * Checks the array containers, the pointer queue and the range sorts. A typed fixture runs the
 * same cases over four value containers through IArray<int>, each case starting from 10, 20, 30.
 * Separate tests pin down where the containers differ, such as Add answering with an index or a
 * count. The pointer arrays hold objects that act in their destructors, which makes the order of
 * releases visible.
 */
#include "kioframework/utilities/storage/Array.h"

#include "kioframework/utilities/storage/ArrayBuffer.h"
#include "kioframework/utilities/storage/ArrayUtils.h"
#include "kioframework/utilities/storage/Holder.h"
#include "kioframework/utilities/storage/RCPtrArray.h"
#include "kioframework/utilities/storage/RCPtrQueue.h"
#include "kioframework/utilities/storage/SimpleFixedArray.h"

#include <gmock/gmock.h>

#include <functional>

namespace Kio {
namespace {

using testing::ElementsAre;

std::vector<int> Contents(const IArray<int>& array)
{
    return {array.begin(), array.end()};
}

// The container is declared before the reference to it, and the constructor body fills it once
// both exist.
template <class Container>
struct ValueArray : testing::Test {
    ValueArray() { array.Assign(Array<int>{10, 20, 30}); }

    Container container;
    IArray<int>& array = container;
};

using ValueArrays = testing::Types<Array<int>, ArrayBuffer<int>, ArrayBufferM<int, 4>, SimpleFixedArray<int, 16>>;
TYPED_TEST_SUITE(ValueArray, ValueArrays);

TYPED_TEST(ValueArray, EditsKeepTheOrderEvenWithItsOwnElementsAsTheSource)
{
    IArray<int>& array = this->array;
    // The new values come from the array that is being shifted or grown, so they must be read
    // before their places change. The steps give 30, 10, 20, 30 and then a 10 at the end.
    array.InsertItem(0, array[2]);
    array.Add(array[1]);
    EXPECT_EQ(array.Append(array), 10);
    EXPECT_EQ(array.Assign(array), 10);
    EXPECT_THAT(Contents(array), ElementsAre(30, 10, 20, 30, 10, 30, 10, 20, 30, 10));

    int removed = 0;
    // Takes out indices 3 to 7 and leaves 30, 10, 20, 30, 10. The removals answer with the count
    // that is left.
    EXPECT_EQ(array.RemoveRange(3, 5), 5);
    EXPECT_EQ(array.RemoveItem(0, removed), 4);
    EXPECT_EQ(removed, 30);
    EXPECT_EQ(array.RemoveLast(removed), 3);
    EXPECT_EQ(array.Swap(0, 2), S_OK);
    EXPECT_THAT(Contents(array), ElementsAre(30, 20, 10));
    EXPECT_EQ(array.IndexOf(10), 2);
    EXPECT_EQ(array.IndexOf(11), -1);
}

TYPED_TEST(ValueArray, RangesOutsideTheContentsAreRefusedAndChangeNothing)
{
    IArray<int>& array = this->array;
    EXPECT_EQ(array.InsertItem(4, 1), E_INVALIDARG);
    EXPECT_EQ(array.InsertSpace(4, 1), E_INVALIDARG);
    // 3 + UINT32_MAX wraps to 2 in 32 bits, as UINT32_MAX + 2 wraps to 1 below, so comparing the
    // plain sum with the count would let both through.
    EXPECT_EQ(array.InsertSpace(1, UINT32_MAX), E_INVALIDARG);
    EXPECT_EQ(array.RemoveRange(1, 3), E_INVALIDARG);
    EXPECT_EQ(array.RemoveRange(UINT32_MAX, 2), E_INVALIDARG);
    EXPECT_EQ(array.Swap(0, 3), E_INVALIDARG);
    EXPECT_THAT(Contents(array), ElementsAre(10, 20, 30));
}

TYPED_TEST(ValueArray, PositionsStayBetweenBeginAndEnd)
{
    IArray<int>& array = this->array;
    EXPECT_EQ(array.ValueAt(array.Advance(array.GetEndPosition(), -2)), 20);
    EXPECT_EQ(array.Advance(array.GetBeginPosition(), -1), array.GetBeginPosition());
    EXPECT_EQ(array.Advance(array.GetBeginPosition(), INT32_MAX), array.GetEndPosition());

    EXPECT_EQ(array.Clear(), S_OK);
    EXPECT_EQ(array.Advance(array.GetBeginPosition(), 5), nullptr);
    EXPECT_TRUE(array.Begin() == array.End());
}

TEST(Array, AnswersWithTheIndexAndThrowsForAMissingElement)
{
    Array<int> array;
    int removed = 0;
    EXPECT_THROW(array.RemoveLast(removed), std::out_of_range);
    EXPECT_EQ(array.Add(7), 0);
    // Index 1 equals the count, and even a removal of zero elements may not start there.
    EXPECT_EQ(array.RemoveRange(1, 0), E_INVALIDARG);
    EXPECT_THROW(array[1], std::out_of_range);
}

TEST(ArrayBuffer, AnswersWithTheCountAndZeroesWhatItUncovers)
{
    ArrayBufferM<int, 4> array;
    for (int value = 1; value <= 6; ++value)
        EXPECT_EQ(array.Add(value), value);
    // Leaves 1, 2. The gap then opened at index 1 covers places that held 2, 3 and 4, so the zeros
    // show that old values do not reappear.
    array.SetCount(2);
    array.InsertSpace(1, 3);
    EXPECT_THAT(Contents(array), ElementsAre(1, 0, 0, 0, 2));
    int removed = -1;
    EXPECT_EQ(array.RemoveItem(5, removed), E_INVALIDARG);
    EXPECT_EQ(removed, -1);
}

TEST(SimpleFixedArray, NeverOutgrowsItsRoom)
{
    SimpleFixedArray<int, 8> array(6);
    // Six elements plus three, or plus their own six, exceed the room for eight, and both calls
    // fail. SetCount instead cuts 12 down to 8 and answers with that.
    EXPECT_EQ(array.InsertSpace(0, 3), E_INVALIDARG);
    EXPECT_EQ(array.Append(array), E_FAIL);
    EXPECT_EQ(array.SetCount(12), 8);
}

struct Watched : LRefCountedObject {
    explicit Watched(std::function<void()> action) : onDestroy(std::move(action)) {}
    ~Watched() override { onDestroy(); }

    std::function<void()> onDestroy;
};

TEST(RCPtrArray, ReleasesInIndexOrderAndThrowsPastTheEnd)
{
    std::vector<int> destroyed;
    {
        RCPtrArray<Watched> array;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(array.Add(MakeRC<Watched>([&destroyed, i] { destroyed.push_back(i); })), i);

        // Declared after the array and so destroyed before it: at the end of the block 2 goes
        // first, then 0 and 1.
        RCPtr<Watched> removed;
        EXPECT_EQ(array.RemoveItem(2, removed), 4);
        EXPECT_THROW(array.RemoveItem(4, removed), Exception<std::out_of_range>);
        // With 0, 1, 3, 4 left, the range passes the end. The call still releases 3 and 4 before
        // it throws, whereas the value arrays refuse such a range unchanged.
        EXPECT_THROW(array.RemoveRange(2, 5), Exception<std::out_of_range>);
        EXPECT_THAT(destroyed, ElementsAre(3, 4));
    }
    EXPECT_THAT(destroyed, ElementsAre(3, 4, 2, 0, 1));
}

TEST(RCPtrArray, ADestructorMayEditTheArray)
{
    RCPtrArray<Watched> array(2);
    // Putting the null element 1 into this handle drops the object's last reference, and its
    // destructor clears the array while RemoveItem is running. The answer is therefore 0 and not
    // 1.
    RCPtr<Watched> removed = MakeRC<Watched>([&] { array.Clear(); });
    EXPECT_EQ(array.RemoveItem(1, removed), 0);

    array.Add(MakeRC<Watched>([&] { array.SetCount(100); }));
    EXPECT_EQ(array.RemoveAt(0), 100);

    array.Clear();
    removed = MakeRC<Watched>([] {});
    // An empty pointer array answers with an error code where Array<int> throws, and the handle
    // passed in is emptied.
    EXPECT_EQ(array.RemoveLast(removed), E_FAIL);
    EXPECT_FALSE(removed);
}

TEST(RCPtrArray, CanBeSharedAndPassedAsReadOnly)
{
    const auto shared = MakeRC<LRCPtrArray<LHolder<int>>>(1);
    shared->Add(LHolder<int>::Create(5));
    const ConstRCPtrArray<LHolder<int>> readOnly = *shared;
    EXPECT_EQ(readOnly.IndexOf((*shared)[1].Get()), 1);
    EXPECT_FALSE(readOnly[0]);
}

TEST(RCPtrQueue, GrowsWithoutLosingOrderWhereverTheRingStands)
{
    for (int offset = 0; offset < 4; ++offset) {
        RCPtrQueue<LHolder<int>, 4> queue;
        // Each pair of calls leaves the queue empty but moves its start, so the ten elements force
        // growth from four different positions.
        for (int i = 0; i < offset; ++i) {
            queue.Enqueue(nullptr);
            queue.Dequeue();
        }
        for (int i = 0; i < 10; ++i)
            queue.Enqueue(LHolder<int>::Create(i));
        EXPECT_EQ(queue.GetCount(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(queue.Dequeue()->GetValue(), i);
        EXPECT_THROW(queue.Dequeue(), Exception<std::runtime_error>);
    }
}

TEST(ArrayUtils, SortsOnlyTheRangeAndRefusesOneThatPassesTheEnd)
{
    Array<int> array{9, 8, 7, 5, 6};
    Array<std::uint32_t> indices;
    const auto byElement = [&](std::uint32_t a, std::uint32_t b) { return array[a] < array[b]; };

    // Orders the indices 2, 3, 4 by their values 7, 5, 6, which gives 3, 4, 2. The refused call
    // after it must leave that result in place.
    ArrayUtils::SortIndecies(indices, array, 2, 3, byElement);
    EXPECT_THROW(ArrayUtils::SortIndecies(indices, array, 3, 3, byElement), Exception<std::out_of_range>);
    EXPECT_TRUE(indices == (Array<std::uint32_t>{3, 4, 2}));

    ArrayUtils::Sort(array, 1, 4, std::less());
    EXPECT_THROW(ArrayUtils::Sort(array, UINT32_MAX, 2, std::less()), Exception<std::out_of_range>);
    EXPECT_THAT(Contents(array), ElementsAre(9, 5, 6, 7, 8));
}

} // namespace
} // namespace Kio
