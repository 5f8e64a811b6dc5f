/*
 * Hands out list nodes from a free list threaded through a fixed array, and turns to the heap when
 * that list is empty. Allocate pops the head and Free pushes onto it, so the pool node freed last
 * is reused first. Both work under one mutex, which also guards the counts.
 */
#include "kioframework/utilities/graphics/RectNodePool.h"

#include <algorithm>
#include <functional>
#include <new>
#include <type_traits>

namespace Kio {

static_assert(std::is_trivially_destructible_v<RectNodePool>, "Regions in other statics free their nodes at exit");

RectNodePool& RectNodePool::Get()
{
    static RectNodePool pool;
    return pool;
}

RectNodePool::RectNodePool()
{
    for (Node& node : mNodes) {
        node.next = mFirstFree;
        mFirstFree = &node;
    }
}

void* RectNodePool::Allocate()
{
    const std::scoped_lock lock(mMutex);
    Node* node = mFirstFree;
    if (node)
        mFirstFree = static_cast<Node*>(node->next);
    else
        node = static_cast<Node*>(::operator new(sizeof(Node)));
    // Counted only now, so a heap allocation that throws leaves both counts as they were.
    mPeakCount = std::max(mPeakCount, ++mLiveCount);
    return node;
}

void RectNodePool::Free(void* node) noexcept
{
    const std::scoped_lock lock(mMutex);
    // Owns takes no lock of its own, because the mutex is already held here and is not recursive.
    if (Owns(node))
        mFirstFree = new (node) Node{mFirstFree, {}};
    else
        ::operator delete(node);
    --mLiveCount;
}

bool RectNodePool::Owns(const void* node) const
{
    // A heap node is unrelated to the array, and only std::less, not a plain <, promises a
    // consistent order for such pointers.
    const std::less<const void*> isBelow;
    return !isBelow(node, mNodes.data()) && isBelow(node, mNodes.data() + kCapacity);
}

std::size_t RectNodePool::GetLiveCount() const
{
    const std::scoped_lock lock(mMutex);
    return mLiveCount;
}

std::size_t RectNodePool::GetPeakCount() const
{
    const std::scoped_lock lock(mMutex);
    return mPeakCount;
}

} // namespace Kio
