#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/utilities/storage/Geometry.h"
#include "kioframework/utilities/storage/String.h"

#include <cstdint>

namespace Kio {

/// What a position is measured against: the whole parent, its client area, or a named sibling.
enum class PositionReference { Parent, Client, Named };

/// What a size is measured against. `Self` means a fixed size; the others place the far edge.
enum class SizeReference { Parent, Client, Self, Named };

/// What a minimum or maximum size is measured against. `Self` means a fixed limit; `Named` a child, or all children.
enum class LimitReference { Self, Named };

/// What becomes of a text that does not fit. `Wrap` exists only on the X axis.
enum class TextOverflowType { Clip, Expand, Wrap };

/// A length: `relative` times the size of the reference, plus `absolute` pixels.
template <class Reference, Reference kDefault>
struct LayoutSpec {
    Reference reference = kDefault;
    String name{}; ///< The control referred to; counts only for `Reference::Named`.
    float relative = 0;
    double absolute = 0;

    bool operator==(const LayoutSpec& other) const
    {
        return reference == other.reference && (reference != Reference::Named || name == other.name) &&
               relative == other.relative && absolute == other.absolute;
    }
};

struct PositionSpec : LayoutSpec<PositionReference, PositionReference::Client> {
    float anchor = 0;    ///< The share of the control's own size that lies before the position.
    bool docked = false; ///< The control keeps its place while the parent scrolls.

    bool operator==(const PositionSpec&) const = default;
};

using SizeSpec = LayoutSpec<SizeReference, SizeReference::Self>;

struct LimitSpec : LayoutSpec<LimitReference, LimitReference::Self> {
    static constexpr const wchar_t* kAllChildren = L"Children";

    bool RefersToAllChildren() const { return reference == LimitReference::Named && name == kAllChildren; }
};

/// The placement of a control along one axis.
struct AxisLayout {
    PositionSpec position{};
    SizeSpec size{};
    LimitSpec minimum{};
    LimitSpec maximum{};
    TextOverflowType overflow = TextOverflowType::Clip;
};

/// The values of an `LLayoutDescriptor`, with the defaults of a skin.
struct Layout {
    static constexpr double kDefaultWidth = 16;
    static constexpr double kDefaultHeight = 40;

    bool clipToParent = true; ///< When clear, the control floats above its surroundings.
    bool visible = true;
    bool enabled = true;
    std::int32_t zOrder = 0;
    std::int32_t tabStop = 0; ///< Negative for a control outside the tab order.
    std::int32_t layoutOrder = 0;
    AxisLayout x{.size = {.absolute = kDefaultWidth}};
    AxisLayout y{.size = {.absolute = kDefaultHeight}};
    String textDecoration;

    AxisLayout& GetAxis(Axis axis) { return axis == Axis::X ? x : y; }
    const AxisLayout& GetAxis(Axis axis) const { return axis == Axis::X ? x : y; }
};

/// Where a control lies and how large it is. A control works on a clone of the one in its skin.
struct LLayoutDescriptor : LRefCountedObject, Layout {
    LLayoutDescriptor() = default;
    explicit LLayoutDescriptor(const Layout& values) : Layout(values) {}

    static RCPtr<LLayoutDescriptor> Create() { return MakeRC<LLayoutDescriptor>(); }
    RCPtr<LLayoutDescriptor> Clone() const { return MakeRC<LLayoutDescriptor>(static_cast<const Layout&>(*this)); }
};

} // namespace Kio
