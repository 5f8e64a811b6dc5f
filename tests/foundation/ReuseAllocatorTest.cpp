/*
 * Checks a pool that keeps freed blocks for reuse, first on one thread and then through a pooled
 * class on four. Blocks of the pool's own size come back in last-in, first-out order, while other
 * sizes bypass it.
 */
#include "kioframework/utilities/storage/ReuseAllocator.h"

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <thread>

namespace Kio {
namespace {

TEST(ReuseAllocator, HandsOutTheLastFreedBlockAndLeavesOtherSizesToTheHeap)
{
    ReuseAllocator<double, 4> pool(false);
    void* first = pool.Allocate(sizeof(double));
    void* second = pool.Allocate(sizeof(double));
    pool.Free(first);
    pool.Free(second);
    // This block of another size must neither enter the free list nor add to the block count of 2.
    pool.Free(pool.Allocate(100));
#ifdef __SANITIZE_ADDRESS__
    EXPECT_TRUE(__asan_address_is_poisoned(first));
#endif

    EXPECT_EQ(pool.Allocate(sizeof(double)), second);
    EXPECT_EQ(pool.Allocate(sizeof(double)), first);
    EXPECT_EQ(pool.GetBlockCount(), 2u);
}

TEST(ReuseAllocator, ThreadsNeverShareABlock)
{
    struct Payload : Pooled<Payload, 4, PoolThreads::Any> {
        int owner = 0;
    };

    std::vector<std::jthread> threads;
    for (int owner = 1; owner <= 4; ++owner) {
        threads.emplace_back([owner] {
            for (int i = 0; i < 2000; ++i) {
                const auto payload = std::make_unique<Payload>();
                payload->owner = owner;
                // Gives another thread the chance to overwrite the owner if both had received the
                // same block.
                std::this_thread::yield();
                ASSERT_EQ(payload->owner, owner);
            }
        });
    }
}

} // namespace
} // namespace Kio
