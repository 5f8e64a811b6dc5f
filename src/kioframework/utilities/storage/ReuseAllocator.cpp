#include "kioframework/utilities/storage/ReuseAllocator.h"

#include <sanitizer/asan_interface.h>

#include <new>

namespace Kio {

/// Stands in front of all storage that is handed out, pooled or not.
struct alignas(std::max_align_t) BlockPool::Header {
    bool isPooled;

    static Header* Make(std::size_t size, bool isPooled)
    {
        return new (::operator new(sizeof(Header) + size)) Header{isPooled};
    }

    static Header* Of(void* storage) { return static_cast<Header*>(storage) - 1; }
    void* GetStorage() { return this + 1; }
};

BlockPool::BlockPool(std::size_t blockSize, std::size_t growthStep, bool threadSafe)
    : mBlockSize(blockSize), mGrowthStep(growthStep)
{
    if (threadSafe)
        mMutex.emplace();
}

BlockPool::~BlockPool()
{
    for (Header* block : mBlocks)
        ::operator delete(block);
}

void* BlockPool::Allocate(std::size_t size)
{
    if (size != mBlockSize)
        return Header::Make(size, false)->GetStorage();

    const auto lock = Lock();
    if (!mFreeBlocks.empty()) {
        void* const storage = mFreeBlocks.back()->GetStorage();
        mFreeBlocks.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(storage, mBlockSize);
        return storage;
    }

    // Make room in both lists first, so that neither a failure here nor a later Free can lose the block.
    if (mBlocks.size() == mBlocks.capacity()) {
        mFreeBlocks.reserve(mBlocks.size() + mGrowthStep);
        mBlocks.reserve(mBlocks.size() + mGrowthStep);
    }
    return mBlocks.emplace_back(Header::Make(size, true))->GetStorage();
}

void BlockPool::Free(void* storage)
{
    if (!storage)
        return;
    Header* const block = Header::Of(storage);
    if (!block->isPooled) {
        ::operator delete(block);
        return;
    }

    const auto lock = Lock();
    ASAN_POISON_MEMORY_REGION(storage, mBlockSize);
    mFreeBlocks.push_back(block);
}

std::size_t BlockPool::GetBlockCount() const
{
    const auto lock = Lock();
    return mBlocks.size();
}

std::unique_lock<Mutex> BlockPool::Lock() const
{
    return mMutex ? std::unique_lock(*mMutex) : std::unique_lock<Mutex>();
}

} // namespace Kio
