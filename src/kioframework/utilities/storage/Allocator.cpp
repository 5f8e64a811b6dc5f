#include "kioframework/utilities/storage/Allocator.h"

#include <cstdlib>

namespace Kio {

void* SystemAllocator::Alloc(std::size_t size)
{
    return std::malloc(size);
}

void* SystemAllocator::AllocZeroed(std::size_t count, std::size_t size)
{
    return std::calloc(count, size);
}

void* SystemAllocator::Realloc(void* block, std::size_t size)
{
    if (size != 0)
        return std::realloc(block, size);
    // What realloc does with a size of 0 is left to each C library.
    std::free(block);
    return nullptr;
}

void SystemAllocator::Free(void* block)
{
    std::free(block);
}

IAllocator* GetSystemAllocator()
{
    static constinit SystemAllocator allocator;
    return &allocator;
}

} // namespace Kio
