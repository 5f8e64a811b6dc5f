#pragma once

#include <cstddef>

namespace Kio {

/// Source of raw memory. A request that cannot be met gives null.
class IAllocator {
public:
    virtual void* Alloc(std::size_t size) = 0;
    virtual void* AllocZeroed(std::size_t count, std::size_t size) = 0;
    /// Keeps the contents up to the smaller size. Size 0 releases the block and gives null; after a failure the old
    /// block is still valid.
    virtual void* Realloc(void* block, std::size_t size) = 0;
    /// Null is allowed.
    virtual void Free(void* block) = 0;

protected:
    ~IAllocator() = default;
};

/// The C heap.
class SystemAllocator final : public IAllocator {
public:
    void* Alloc(std::size_t size) override;
    void* AllocZeroed(std::size_t count, std::size_t size) override;
    void* Realloc(void* block, std::size_t size) override;
    void Free(void* block) override;
};

/// Never null, and usable from the first static constructor to the last static destructor.
IAllocator* GetSystemAllocator();

} // namespace Kio
