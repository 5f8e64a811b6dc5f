#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace Kio {

/// The list nodes of all regions. Painting makes and drops many of them, so a fixed number is recycled without heap
/// calls; any further ones come from the heap. Safe on any thread; its lock is always the innermost.
class RectNodePool {
public:
    static constexpr std::size_t kCapacity = 512;

    struct Node {
        void* next;
        int rect[4];
    };

    static RectNodePool& Get();

    [[nodiscard]] void* Allocate();
    void Free(void* node) noexcept;

    /// Whether a node is one of the pool's own, not one from the heap.
    bool Owns(const void* node) const;
    std::size_t GetLiveCount() const;
    std::size_t GetPeakCount() const;

private:
    RectNodePool();

    mutable std::mutex mMutex;
    std::array<Node, kCapacity> mNodes{};
    Node* mFirstFree = nullptr;
    std::size_t mLiveCount = 0;
    std::size_t mPeakCount = 0;
};

/// Lets a standard list take its nodes, one at a time, from the pool.
template <class T>
struct RectNodeAllocator {
    using value_type = T;

    RectNodeAllocator() = default;
    template <class Other>
    RectNodeAllocator(const RectNodeAllocator<Other>&)
    {
    }

    T* allocate(std::size_t)
    {
        static_assert(sizeof(T) <= sizeof(RectNodePool::Node) && alignof(T) <= alignof(RectNodePool::Node));
        return static_cast<T*>(RectNodePool::Get().Allocate());
    }

    void deallocate(T* node, std::size_t) noexcept { RectNodePool::Get().Free(node); }

    bool operator==(const RectNodeAllocator&) const = default;
};

} // namespace Kio
