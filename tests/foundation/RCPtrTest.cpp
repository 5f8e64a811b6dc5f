/*
 * Checks the reference-counting handles: copying, moving, casting, and what happens when the
 * object may not be shared. A second handle to an unshareable object calls CreateCopy and holds
 * the result instead. The tests compare reference counts before and after, since a lost or extra
 * reference would leak the object or destroy it early.
 */
#include "kioframework/objectbase/RCPtr.h"

#include "kioframework/utilities/storage/IBuffer.h"

#include <gmock/gmock.h>

#include <functional>

namespace Kio {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Node : virtual LRefCountedObject {
    ~Node() override
    {
        if (onDestroy)
            onDestroy();
    }

    RCPtr<Node> next;
    std::function<void()> onDestroy;
};

// Virtual inheritance gives PrintableNode a single counted base, so handles of either interface
// change the same count.
struct Printable : virtual LRefCountedObject {};
struct PrintableNode : Node, Printable {};

struct Copier : LRefCountedObject {
    ConstRCPtr<LRefCountedObject> CreateCopy() const override { return makeCopy(); }

    std::function<ConstRCPtr<LRefCountedObject>()> makeCopy;
};

// A handle is as small as a pointer. Conversion to a base or to const is implicit, while going
// down to a derived class or dropping const through construction does not compile.
static_assert(sizeof(RCPtr<Node>) == sizeof(void*));
static_assert(std::is_convertible_v<RCPtr<PrintableNode>, ConstRCPtr<Node>>);
static_assert(!std::is_constructible_v<RCPtr<PrintableNode>, RCPtr<Node>>);
static_assert(!std::is_constructible_v<RCPtr<Node>, ConstRCPtr<Node>>);

TEST(RCPtr, EveryHandleHoldsExactlyOneReference)
{
    auto node = MakeRC<PrintableNode>();
    RCPtr<Node> base = node;
    base = node;
    base = *&base;
    EXPECT_EQ(node->GetRefCount(), 2);

    ConstRCPtr<LRefCountedObject> moved = std::move(base);
    EXPECT_EQ(base, nullptr); // NOLINT(bugprone-use-after-move): a moved-from handle is empty
    EXPECT_EQ(moved, node);
    EXPECT_EQ(node->GetRefCount(), 2);

    moved = nullptr;
    EXPECT_EQ(node->GetRefCount(), 1);
}

TEST(RCPtr, CanBeAssignedFromAHandleInsideItsOldObject)
{
    auto head = MakeRC<Node>();
    head->next = MakeRC<Node>();
    head->next->next = MakeRC<Node>();
    const Node* const last = head->next->next.Get();

    // The source handle lives inside the object that this assignment destroys. The new object must
    // be held before the old one is released; the move in the next line has to respect the same
    // order.
    head = head->next;
    head = std::move(head->next);
    EXPECT_EQ(head, last);
    EXPECT_EQ(head->GetRefCount(), 1);
}

TEST(RCPtr, DyingObjectSeesTheHandlesNewValue)
{
    // Declared before the list that the watchers write to, so it outlives that list and has to be
    // emptied before the test ends.
    RCPtr<Node> handle;
    std::vector<const Node*> seen;
    const auto makeWatcher = [&] {
        auto node = MakeRC<Node>();
        node->onDestroy = [&] { seen.push_back(handle.Get()); };
        return node;
    };
    handle = makeWatcher();
    auto second = makeWatcher();
    const Node* const secondAddress = second.Get();

    // The first watcher dies here and already sees the second one in the handle. The final Reset
    // likewise stores null before releasing.
    handle = second;
    second.Reset();
    handle.Reset();
    EXPECT_THAT(seen, testing::ElementsAre(secondAddress, nullptr));
}

TEST(RCPtr, CastsAcrossInterfacesAndGivesNullForAnotherClass)
{
    const RCPtr<Node> both = MakeRC<PrintableNode>();
    const auto plain = MakeRC<Node>();
    EXPECT_EQ(RCPtrDynamicCast<Printable>(plain), nullptr);
    EXPECT_EQ(RCPtrDynamicCast<Printable>(ConstRCPtr<Node>()), nullptr);

    RCPtr<Printable> printable;
    printable = both;
    EXPECT_EQ(RCPtrDynamicCast<Node>(printable), both);
    EXPECT_EQ(both->GetRefCount(), 2);

    // The failed cast empties the handle, which also gives back its reference to the earlier
    // object.
    printable = plain;
    EXPECT_EQ(printable, nullptr);
    EXPECT_EQ(both->GetRefCount(), 1);
    EXPECT_EQ(plain->GetRefCount(), 1);
}

TEST(RCPtr, SecondHandleToAnUnshareableBufferGetsItsOwnCopy)
{
    const RCPtr<LIBuffer> locked = LIBuffer::Create(3);
    locked->Fill('x');
    locked->SetUnshareable(true);

    const ConstRCPtr<LIBuffer> copy = locked;
    EXPECT_NE(copy, locked);
    EXPECT_EQ(std::string_view(static_cast<const char*>(copy->GetData()), copy->GetSize()), "xxx");
    // Each handle has a buffer to itself, so both counts are 1.
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ(locked->GetRefCount(), 1);
}

TEST(RCPtr, FailureToCopyLeavesTheCountsBalanced)
{
    const auto node = MakeRC<Node>();
    node->SetUnshareable(true);
    // The constructor throws, so no destructor will run for this handle, and it must return its
    // reference itself.
    EXPECT_THAT([&] { RCPtr<Node>{node}; },
                ThrowsMessage<std::logic_error>(HasSubstr("CreateCopy() not implemented for RefCountedObject")));
    EXPECT_EQ(node->GetRefCount(), 1);

    auto assigned = MakeRC<Node>();
    EXPECT_THROW(assigned = node, std::logic_error);
    // After a failed assignment the handle survives and keeps the original object, which is why
    // the count is 2 here and not 1.
    EXPECT_EQ(assigned, node);
    EXPECT_EQ(node->GetRefCount(), 2);
}

TEST(RCPtr, CopyOfAnotherClassLeavesTheHandleNull)
{
    const auto shared = MakeRC<Copier>();
    // The copy is a valid counted object but not a Copier, so the handle cannot hold it.
    shared->makeCopy = [] { return MakeRC<Node>(); };
    shared->SetUnshareable(true);

    RCPtr<Copier> handle;
    EXPECT_THAT([&] { handle = shared; },
                ThrowsMessage<std::logic_error>(
                    AllOf(StartsWith("Logic Error : class Kio::Copier : "), HasSubstr("Unshare : "))));
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(shared->GetRefCount(), 1);
}

TEST(RCPtr, ObjectThatIsItsOwnCopyStaysShared)
{
    const auto shared = MakeRC<Copier>();
    // When CreateCopy returns the very same object there is nothing to replace, and the second
    // handle simply adds to its count.
    shared->makeCopy = [&] { return shared; };
    shared->SetUnshareable(true);

    const RCPtr<Copier> handle = shared;
    EXPECT_EQ(handle, shared);
    EXPECT_EQ(shared->GetRefCount(), 2);
}

} // namespace
} // namespace Kio
