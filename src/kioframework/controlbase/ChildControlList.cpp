/*
 * Stores a control's children in insertion order and derives the paint and tab orders from that
 * list on demand. The list holds the owning references, while the sorted orders are plain pointers
 * that stay usable only as long as every change marks them stale. Adding and removing also update
 * the parent link, the counts of floating descendants up the tree and the screen, in an order that
 * depends on whether the child is still attached.
 */
#include "kioframework/controlbase/ChildControlList.h"

#include "kioframework/controlbase/Control.h"
#include "kioframework/objectbase/Exception.h"

#include <algorithm>
#include <tuple>

namespace Kio {

namespace {

// Tuples compare element by element, so Z order decides only between equals in the first two. A
// floating child with Z order 0 lies above a clipped one with 100: (true, 0, 0) against (false, 0,
// 100).
bool PaintOrderLess(const LControl* a, const LControl* b)
{
    const auto rank = [](const LControl& control) {
        return std::tuple(control.IsUnclipped(false), control.GetDockedAxisCount(), control.GetLayout().zOrder);
    };
    return rank(*a) < rank(*b);
}

bool TabOrderLess(const LControl* a, const LControl* b)
{
    return a->GetLayout().tabStop < b->GetLayout().tabStop;
}

/// What a subtree adds to the counts of its ancestors.
std::int32_t CountUnclipped(const LControl& root)
{
    return root.GetUnclippedDescendantCount() + (root.IsUnclipped(false) ? 1 : 0);
}

template <class Controls>
std::int32_t IndexIn(const Controls& controls, const LControl* control)
{
    const auto found = std::find(controls.begin(), controls.end(), control);
    return found == controls.end() ? kNotFound : static_cast<std::int32_t>(found - controls.begin());
}

} // namespace

ChildControlList::ChildControlList(LControl& owner) : mOwner(owner) {}

ChildControlList::~ChildControlList()
{
    // The owner is past being told; the children, which may outlive it, must only forget it.
    for (const RCPtr<LControl>& child : mChildren)
        child->mParent = nullptr;
    // A second pass, so that no sibling still points to the dying owner when the subtrees look for
    // their window.
    for (const RCPtr<LControl>& child : mChildren)
        child->OnWindowMayHaveChanged();
}

ControlList ChildControlList::Snapshot() const
{
    // The copy holds references, so a child that a handler removes stays alive until the loop is
    // over.
    return mChildren;
}

LControl* ChildControlList::GetAt(std::int32_t index, ChildOrder order) const
{
    if (index < 0 || index >= GetCount())
        ThrowRuntimeError();
    return order == ChildOrder::Insertion ? mChildren[index].Get() : GetSorted(order)[index];
}

std::int32_t ChildControlList::IndexOf(const LControl* child, ChildOrder order) const
{
    return order == ChildOrder::Insertion ? IndexIn(mChildren, child) : IndexIn(GetSorted(order), child);
}

LControl* ChildControlList::Find(const String& name) const
{
    const auto found = std::ranges::find(mChildren, name, &LControl::GetName);
    return found == mChildren.end() ? nullptr : found->Get();
}

Result ChildControlList::Add(LControl* child)
{
    // Comparing with the root is enough to prevent cycles: a control without a parent can be an
    // ancestor of the owner only as the top of its tree.
    if (!child || child->mParent || child == mOwner.GetRootControl())
        return E_INVALIDARG;
    if (Find(child->GetName()))
        return E_FAIL;

    mChildren.emplace_back(child);
    MarkOrdersStale();
    child->mParent = &mOwner;
    // A floating child with two floating descendants adds 3 to the owner and to each ancestor.
    mOwner.AddUnclippedDescendants(CountUnclipped(*child));
    child->OnWindowMayHaveChanged();
    child->InvalidateWithFloating();
    return S_OK;
}

std::int32_t ChildControlList::Remove(LControl* child)
{
    const std::int32_t index = IndexOf(child);
    if (index == kNotFound)
        return kNotFound;

    // Erasing may drop the last reference, yet the child is still used below.
    const RCPtr<LControl> removed = child;
    // Must precede clearing the parent link, through which the child reaches its window.
    child->InvalidateWithFloating();
    mOwner.AddUnclippedDescendants(-CountUnclipped(*child));
    child->mParent = nullptr;
    mChildren.erase(mChildren.begin() + index);
    // The sorted orders would otherwise keep a plain pointer to a child that may be destroyed.
    MarkOrdersStale();
    child->OnWindowMayHaveChanged();
    mOwner.OnChildLayoutChanged(*child, index);
    return index;
}

bool ChildControlList::RemoveAll()
{
    // Hooks may change the list meanwhile; Remove then answers kNotFound for a child that has
    // already gone. Going backwards, three children leave from indexes 2, 1 and 0, so no remaining
    // sibling shifts.
    const ControlList children = Snapshot();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Remove(child->Get());
    return children.empty();
}

Result ChildControlList::Rename(LControl& child, const String& name)
{
    // Has to come before the search, which would find the child itself and report its own name as
    // taken.
    if (child.GetName() == name)
        return S_FALSE;
    if (Find(name))
        return E_FAIL;
    const std::int32_t index = IndexOf(&child);
    if (index == kNotFound)
        return E_INVALIDARG;

    const String formerName = std::exchange(child.mName, name);
    // For the last child the span is empty, which is valid.
    for (const RCPtr<LControl>& sibling : std::span(mChildren).subspan(index + 1)) {
        Layout& layout = sibling->mLayout;
        for (String* reference :
             {&layout.x.position.name, &layout.y.position.name, &layout.x.size.name, &layout.y.size.name}) {
            if (*reference == formerName)
                *reference = name;
        }
    }
    return S_OK;
}

// The reference shows the new order after the next Resort, so don't hold it across changes to the
// list.
const std::vector<LControl*>& ChildControlList::GetSorted(ChildOrder order) const
{
    if (order != ChildOrder::Paint && order != ChildOrder::Tab)
        ThrowRuntimeError();
    if (mOrdersAreStale)
        Resort();
    return order == ChildOrder::Paint ? mPaintOrder : mTabOrder;
}

void ChildControlList::Resort() const
{
    mPaintOrder.clear();
    for (const RCPtr<LControl>& child : mChildren)
        mPaintOrder.push_back(child.Get());
    // Copied before the paint sort, so that both sorts start from insertion order. Being stable,
    // they keep that order among equals: tab stops 2, 1, 2 give the second child, the first, the
    // third.
    mTabOrder = mPaintOrder;
    std::ranges::stable_sort(mPaintOrder, PaintOrderLess);
    std::ranges::stable_sort(mTabOrder, TabOrderLess);
    mOrdersAreStale = false;
}

} // namespace Kio
