#pragma once

#include "kioframework/objectbase/IUndoable.h"
#include "kioframework/objectbase/Result.h"

#include <atomic>
#include <cstdint>

namespace Kio {

/// Base of every shared object; derive from it virtually unless the class is a leaf.
///
/// An object is made with MakeRC, held by RCPtr and destroyed by whichever thread releases the last reference. Its
/// count is 0 until the constructor has returned, so a constructor must not make a handle to `this` (nor subscribe,
/// which makes one).
///
/// Cycles are broken through *internal* references: those held by objects that this one owns or has registered with.
/// Count them with AddToRefCount and take them back in Detach, which runs when nothing else keeps the object alive.
class LRefCountedObject : public IUndoable {
public:
    LRefCountedObject() = default;
    /// A copy is a new object: it inherits neither references nor the shareable flag.
    LRefCountedObject(const LRefCountedObject&) noexcept {}
    LRefCountedObject& operator=(const LRefCountedObject&) noexcept { return *this; }
    virtual ~LRefCountedObject();

    /// The name of the dynamic class, such as "class Kio::LControl".
    String ToString() const override;
    /// Throws a logic error.
    void Undo() override;

    /// Returns the new count.
    std::int32_t AddRef() noexcept { return AllOf(mCounts.fetch_add(1, std::memory_order_relaxed)) + 1; }
    /// Returns the new count; at 0 the object is gone.
    virtual std::int32_t Release();

    /// Called by Release when all other references are internal. An override makes their holders let go, lowers the
    /// internal count to match and returns the verdict of the base: S_OK when just one, ordinary reference is left,
    /// else E_FAIL. It must not throw.
    virtual Result Detach();

    /// A new object equal to this one, for copy-on-write. Throws a logic error unless overridden.
    virtual ConstRCPtr<LRefCountedObject> CreateCopy() const;

    /// Changes the *internal* count: how many of the existing references Detach can take back.
    void AddToRefCount(std::int32_t delta) noexcept { mCounts += delta * kOneInternal; }

    /// While an object is unshareable, any further handle gets a copy of it. Throws a runtime error when the object
    /// to be made unshareable is already shared.
    void SetUnshareable(bool unshareable);

    bool IsShareable() const noexcept { return mIsShareable; }
    std::int32_t GetRefCount() const noexcept { return AllOf(mCounts); }
    std::int32_t GetInternalRefCount() const noexcept { return InternalOf(mCounts); }

private:
    /// Both counts share one word, so that Release sees them as they were at one instant: all references in the low
    /// half, the internal ones in the high half.
    using Counts = std::int64_t;
    static constexpr int kInternalShift = 32;
    static constexpr Counts kOneInternal = Counts{1} << kInternalShift;
    static std::int32_t AllOf(Counts counts) noexcept { return static_cast<std::int32_t>(counts); }
    static std::int32_t InternalOf(Counts counts) noexcept { return AllOf(counts >> kInternalShift); }

    std::int32_t CountDown();

    std::atomic<Counts> mCounts = 0;
    std::atomic<bool> mIsDetaching = false;
    bool mIsShareable = true;
};

} // namespace Kio
