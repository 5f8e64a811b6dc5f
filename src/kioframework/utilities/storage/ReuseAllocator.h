#pragma once

#include "kioframework/objectbase/Mutex.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Kio {

/// Recycles blocks of one size, the last freed first. Blocks go back to the heap only with the pool itself.
/// AddressSanitizer sees a block that lies in the pool as freed.
class BlockPool {
public:
    /// The pool's lists grow by `growthStep` entries at a time.
    BlockPool(std::size_t blockSize, std::size_t growthStep, bool threadSafe);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    /// Any other size than the pool's is served from the heap. Throws `std::bad_alloc`.
    void* Allocate(std::size_t size);
    /// Takes back whatever `Allocate` gave.
    void Free(void* storage);

    /// The largest number of blocks that were ever in use at once.
    std::size_t GetBlockCount() const;

private:
    struct Header;

    std::unique_lock<Mutex> Lock() const;

    const std::size_t mBlockSize;
    const std::size_t mGrowthStep;
    std::vector<Header*> mBlocks;
    std::vector<Header*> mFreeBlocks;
    mutable std::optional<Mutex> mMutex;
};

/// The pool for objects of class `T`.
template <class T, std::size_t GrowthStep>
class ReuseAllocator : public BlockPool {
public:
    explicit ReuseAllocator(bool threadSafe) : BlockPool(sizeof(T), GrowthStep, threadSafe)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
    }
};

enum class PoolThreads { One, Any };

/// Base of a class `T` whose objects come from a process-wide `ReuseAllocator`.
template <class T, std::size_t GrowthStep, PoolThreads Threads = PoolThreads::One>
class Pooled {
public:
    static void* operator new(std::size_t size) { return GetPool().Allocate(size); }
    static void operator delete(void* storage) { GetPool().Free(storage); }

private:
    static BlockPool& GetPool()
    {
        // Never destroyed: other process-wide objects release pooled ones at exit.
        static auto& pool = *new ReuseAllocator<T, GrowthStep>(Threads == PoolThreads::Any);
        return pool;
    }
};

} // namespace Kio
