#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/utilities/storage/String.h"

#include <cstdint>
#include <vector>

namespace Kio {

class LControl;

using ControlList = std::vector<RCPtr<LControl>>;

enum class ChildOrder {
    Insertion,
    Paint, ///< Bottom first: clipped before floating, then by number of docked axes, then by Z order.
    Tab,   ///< By tab stop.
};

/// The children of one control, whose names are unique. Iterating goes in insertion order; a loop that may reach a
/// notification handler, and so a change of the list, must run over a `Snapshot`.
class ChildControlList {
public:
    explicit ChildControlList(LControl& owner);
    ChildControlList(const ChildControlList&) = delete;
    ChildControlList& operator=(const ChildControlList&) = delete;
    ~ChildControlList();

    std::int32_t GetCount() const { return static_cast<std::int32_t>(mChildren.size()); }
    bool IsEmpty() const { return mChildren.empty(); }
    ControlList::const_iterator begin() const { return mChildren.begin(); }
    ControlList::const_iterator end() const { return mChildren.end(); }
    ControlList Snapshot() const;

    /// Never null; throws a runtime error for an index outside the list.
    LControl* GetAt(std::int32_t index, ChildOrder order = ChildOrder::Insertion) const;

    /// kNotFound for a control that is no child.
    std::int32_t IndexOf(const LControl* child, ChildOrder order = ChildOrder::Insertion) const;

    LControl* Find(const String& name) const;

    /// E_INVALIDARG for null, an ancestor or a control that has a parent; E_FAIL when the name is taken.
    Result Add(LControl* child);

    /// Takes the child out at once and returns the index it had, or kNotFound. See also LControl::RemoveChild.
    std::int32_t Remove(LControl* child);

    /// True when there was nothing to remove.
    bool RemoveAll();

    /// Also renames the child in the layouts of the siblings that come after it. S_FALSE for its present name,
    /// E_FAIL when the name is taken, E_INVALIDARG for a control that is no child.
    Result Rename(LControl& child, const String& name);

    /// To be called when a layout value that the orders read has changed.
    void MarkOrdersStale() { mOrdersAreStale = true; }

private:
    const std::vector<LControl*>& GetSorted(ChildOrder order) const;
    void Resort() const;

    LControl& mOwner;
    ControlList mChildren;
    mutable std::vector<LControl*> mPaintOrder;
    mutable std::vector<LControl*> mTabOrder;
    mutable bool mOrdersAreStale = false;
};

} // namespace Kio
