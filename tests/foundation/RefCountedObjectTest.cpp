/*
 * Checks the life of a counted object from its first reference to its destruction. Besides
 * ordinary references an object can have internal ones, which it holds on itself and announces
 * with AddToRefCount. When only internal references remain, Detach is called so that the object
 * can drop them and die. A helper class builds such cycles and counts the calls in a record that
 * outlives it.
 */
#include "kioframework/objectbase/RefCountedObject.h"

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/utilities/storage/String.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>
#include <vector>

namespace Kio {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Fate {
    int detachCalls = 0;
    int destructions = 0;
};

/// Holds references to itself, as the objects it had registered with would.
class Registered : public virtual LRefCountedObject {
public:
    explicit Registered(Fate& fate) : mFate(fate) {}

    ~Registered() override
    {
        // Takes the count up from zero and back during destruction, which must not destroy the
        // object a second time.
        const RCPtr<Registered> passingHandle(this);
        ++mFate.destructions;
    }

    void Register()
    {
        // The handle adds a reference first and AddToRefCount then marks one as internal; Detach
        // undoes this in reverse order. The internal count thus does not exceed the handles held
        // here.
        mHolders.emplace_back(this);
        AddToRefCount(1);
    }

    Result Detach() override
    {
        ++mFate.detachCalls;
        while (letsGo && !mHolders.empty()) {
            AddToRefCount(-1);
            mHolders.pop_back();
        }
        return LRefCountedObject::Detach();
    }

    bool letsGo = true;

private:
    Fate& mFate;
    std::vector<RCPtr<Registered>> mHolders;
};

TEST(RefCountedObject, LastReleaseDestroysOnceAndWithoutDetaching)
{
    Fate fate;
    // A new object starts at zero and belongs to nobody until the first AddRef.
    auto* object = new Registered(fate);
    EXPECT_EQ(object->GetRefCount(), 0);
    EXPECT_EQ(object->AddRef(), 1);
    EXPECT_EQ(object->AddRef(), 2);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(fate.destructions, 0);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(fate.destructions, 1);
    EXPECT_EQ(fate.detachCalls, 0);
}

TEST(RefCountedObject, DetachesOnceWhenOnlyInternalReferencesRemain)
{
    Fate fate;
    auto first = MakeRC<Registered>(fate);
    auto second = first;
    first->Register();
    first->Register();

    // Four references, two of them internal, become three, so one outside handle is left.
    // Resetting the second leaves just the internal pair and triggers Detach.
    first.Reset();
    EXPECT_EQ(fate.detachCalls, 0);
    second.Reset();
    EXPECT_EQ(fate.detachCalls, 1);
    EXPECT_EQ(fate.destructions, 1);
}

TEST(RefCountedObject, SurvivesADetachThatDropsNothing)
{
    Fate fate;
    auto handle = MakeRC<Registered>(fate);
    Registered& object = *handle;
    object.Register();
    // Detach now keeps the self-reference, so the object stays alive with a count of 1 after the
    // handle is gone, and the plain reference to it remains usable.
    object.letsGo = false;

    handle.Reset();
    ASSERT_EQ(fate.destructions, 0);
    EXPECT_EQ(object.GetRefCount(), 1);

    object.letsGo = true;
    // A new outside handle gives the object a second chance to detach when it is reset.
    handle = &object;
    handle.Reset();
    EXPECT_EQ(fate.detachCalls, 2);
    EXPECT_EQ(fate.destructions, 1);
}

TEST(RefCountedObject, SimultaneousLastReleasesStillBreakTheCycle)
{
    constexpr int kRounds = 300;
    Fate fate;
    for (int round = 0; round < kRounds; ++round) {
        auto mine = MakeRC<Registered>(fate);
        mine->Register();
        // Both threads wait here for each other, so their releases fall as close together as
        // possible. Whichever comes last must notice that only the internal reference remains. The
        // thread is joined at the end of each round, before the latch goes and before the counts
        // are read.
        std::latch ready(2);
        const std::jthread other([&ready, theirs = mine]() mutable {
            ready.arrive_and_wait();
            theirs.Reset();
        });
        ready.arrive_and_wait();
        mine.Reset();
    }
    EXPECT_EQ(fate.destructions, kRounds);
}

TEST(RefCountedObject, DetachSucceedsOnlyWithOneOrdinaryReference)
{
    const auto object = MakeRC<LRefCountedObject>();
    EXPECT_EQ(object->Detach(), S_OK);
    // Marks the one reference as internal, which leaves no ordinary one. A second handle further
    // down makes two, and that fails as well.
    object->AddToRefCount(1);
    EXPECT_EQ(object->Detach(), E_FAIL);
    object->AddToRefCount(-1);
    const auto second = object;
    EXPECT_EQ(object->Detach(), E_FAIL);
}

TEST(RefCountedObject, CopyStartsWithItsOwnCounts)
{
    const auto source = MakeRC<LRefCountedObject>();
    source->AddToRefCount(2);
    source->SetUnshareable(true);
    // The contents may be copied, but counts and the unshareable mark belong to the individual
    // object. The 1 comes from the new handle.
    const auto copy = MakeRC<LRefCountedObject>(*source);
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ(copy->GetInternalRefCount(), 0);
    EXPECT_TRUE(copy->IsShareable());
}

TEST(RefCountedObject, SharedObjectCannotBecomeUnshareable)
{
    const auto object = MakeRC<LRefCountedObject>();
    const auto second = object;
    EXPECT_THROW(object->SetUnshareable(true), std::runtime_error);
    EXPECT_TRUE(object->IsShareable());
    // Clearing the mark is allowed with two handles, because it takes nothing away from either.
    EXPECT_NO_THROW(object->SetUnshareable(false));
}

TEST(RefCountedObject, NamesItsDynamicClassAndRefusesUndo)
{
    Fate fate;
    const RCPtr<LRefCountedObject> object = MakeRC<Registered>(fate);
    EXPECT_EQ(object->ToString(), L"class Kio::Registered");
    EXPECT_THAT([&] { object->Undo(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Undo() not implemented for RefCountedObject")));
}

} // namespace
} // namespace Kio
