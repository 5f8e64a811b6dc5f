/*
 * Checks how byte buffers size their blocks, fill themselves, clone themselves and behave when
 * memory is refused. The template arguments of BufferT set the granularity, the slack and
 * optionally the allocator, and the expected capacities follow from them. Contents are compared as
 * text of explicit length, so zero bytes count too.
 */
#include "kioframework/utilities/storage/Buffer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Kio {
namespace {

using namespace std::string_view_literals;

// The view points into the buffer's block, so it is valid only until that block is replaced or
// freed.
std::string_view Contents(const IBuffer& buffer)
{
    return {static_cast<const char*>(buffer.GetData()), buffer.GetSize()};
}

/// Has no block larger than 16 bytes to give.
class ScarceAllocator final : public IAllocator {
public:
    static IAllocator* Get()
    {
        static ScarceAllocator allocator;
        return &allocator;
    }

    void* Alloc(std::size_t size) override { return Realloc(nullptr, size); }
    void* AllocZeroed(std::size_t, std::size_t) override { return nullptr; }
    void* Realloc(void* block, std::size_t size) override
    {
        // A null result leaves the old block allocated, as with realloc, so the buffer can keep
        // its contents after a refusal.
        return size > 16 ? nullptr : GetSystemAllocator()->Realloc(block, size);
    }
    void Free(void* block) override { GetSystemAllocator()->Free(block); }
};

// The steps run on one buffer, so each capacity also depends on the step before. The data pointer
// is null exactly when the capacity is zero; a size of zero may keep its block.
void ExpectCapacities(IBuffer& buffer, std::initializer_list<std::pair<std::size_t, std::size_t>> steps)
{
    for (const auto& [size, capacity] : steps) {
        EXPECT_EQ(buffer.SetSize(size), size);
        EXPECT_EQ(buffer.GetCapacity(), capacity) << "at size " << size;
        EXPECT_EQ(buffer.GetData() != nullptr, capacity != 0);
    }
}

TEST(Buffer, CapacityFollowsGranularityAndSlack)
{
    BufferT<1024, 1024> coarse;
    // Sizes round up to multiples of 1024. Going from 3072 to 1000 would leave 2048 spare, more
    // than the slack, so the block shrinks; going from 2048 to 1024 leaves just 1024 spare, and it
    // stays.
    ExpectCapacities(coarse, {{1, 1024}, {1025, 2048}, {3000, 3072}, {1000, 1024}, {2000, 2048}, {1024, 2048}});
    BufferT<4, 0> tight;
    ExpectCapacities(tight, {{8, 8}, {5, 8}, {4, 4}, {0, 0}});
    ExpectCapacities(*LIBuffer::Create(0),
                     {{10, 10}, {11, 11}, {5, 11}, {0, 11}, {200, 200}, {50, 50}, {200, 200}, {0, 0}});
}

TEST(Buffer, ReserveIsKeptOnlyWithinTheSlack)
{
    // 990 spare bytes are given up, while the 97 in the next case are kept.
    EXPECT_EQ(LIBuffer::Create(10, 1000)->GetCapacity(), 10u);
    const RCPtr<LIBuffer> reserved = LIBuffer::Create(3, 100);
    EXPECT_EQ(reserved->GetCapacity(), 100u);
    EXPECT_EQ(Contents(*reserved), "\0\0\0"sv);
}

TEST(Buffer, SetCapacityKeepsTheContentsOnlyWithTheBlock)
{
    BufferT<4, 64> buffer(4);
    buffer.Fill('a');
    EXPECT_EQ(buffer.SetCapacity(2), 2u);
    EXPECT_EQ(Contents(buffer), "aa");
    buffer.SetCapacity(5);
    EXPECT_EQ(buffer.GetCapacity(), 8u);
    // A capacity of zero frees the block even though the slack of 64 would cover it.
    EXPECT_EQ(buffer.SetCapacity(0), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(Buffer, RefusedMemoryLeavesTheContentsAlone)
{
    BufferT<4, 0, &ScarceAllocator::Get> buffer(3);
    buffer.Fill('a');
    // 17 rounds up to 20, more than the allocator gives. Rounding SIZE_MAX up would wrap to a tiny
    // size, so that has to be caught before allocating.
    EXPECT_THROW(buffer.SetSize(17), std::bad_alloc);
    EXPECT_THROW(buffer.SetCapacity(17), std::bad_alloc);
    EXPECT_THROW(buffer.SetSize(SIZE_MAX), std::bad_alloc);
    EXPECT_EQ(Contents(buffer), "aaa");
    EXPECT_EQ(buffer.GetCapacity(), 4u);
}

TEST(Buffer, FillsStayInsideTheBuffer)
{
    BufferT<1, 0> buffer(10);
    EXPECT_EQ(buffer.Fill('.'), S_OK);
    // Seven bytes follow offset 3, which is room for three pairs; the odd last byte keeps its dot.
    EXPECT_EQ(buffer.Fill16('a' | 'b' << 8, 3), S_OK);
    EXPECT_EQ(buffer.Fill('x', 10), S_OK);
    EXPECT_EQ(buffer.Fill('x', 11), E_INVALIDARG);
    EXPECT_EQ(buffer.Fill('x', 8, 3), E_INVALIDARG);
    EXPECT_EQ(buffer.Fill('x', SIZE_MAX, 2), E_INVALIDARG);
    // The count is in units of two bytes: 7 + 4 passes the end at 10.
    EXPECT_EQ(buffer.Fill16('x', 7, 2), E_INVALIDARG);
    EXPECT_EQ(Contents(buffer), "...ababab.");
    EXPECT_NE(buffer.GetDataAt(9), nullptr);
    EXPECT_EQ(buffer.GetDataAt(10), nullptr);
}

TEST(Buffer, CloneIsOfTheSameKindAndPaddedWithZeros)
{
    const RCPtr<LIBuffer> buffer = LBufferT<512, 512>::Create(6);
    std::memcpy(buffer->GetData(), "abcdef", 6);
    EXPECT_EQ(Contents(*buffer->Clone(3, 2)), "cde");
    EXPECT_EQ(Contents(*buffer->Clone(6, 2)), "cdef\0\0"sv);
    EXPECT_EQ(Contents(*buffer->Clone(2, 6)), "\0\0"sv);
    // The clone keeps the granularity of 512 although it is made through an LIBuffer handle.
    EXPECT_EQ(buffer->Clone(1)->GetCapacity(), 512u);
}

} // namespace
} // namespace Kio
