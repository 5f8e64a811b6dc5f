/*
 * Works out where the pieces of a look lie for a given control size. Docked parts and client areas
 * are solved one axis at a time as a pair of edges and joined into a whole-pixel rectangle at the
 * end. Text boxes stay in floats.
 */
#include "kioframework/controlbase/skin/LookDescriptor.h"

namespace Kio {

namespace {

/// The two edges of a rectangle on one axis; doubles, so that no offset in a skin can overflow them.
struct Edges {
    double near;
    double far;
};

Edges GetDockedEdges(const Docking& docking, std::int32_t partLength, double controlLength)
{
    // In a control 100 long, offsets 10 and -20 give 10 to 80, whatever the length. With length
    // 30, the far offset -20 alone gives 50 to 80, and no offset gives 35 to 65.
    const double length = docking.length.value_or(partLength);
    const double near = docking.nearOffset.value_or(0);
    const double far = controlLength + docking.farOffset.value_or(0);
    if (docking.nearOffset)
        return {near, docking.farOffset ? far : near + length};
    if (docking.farOffset)
        return {far - length, far};

    const double margin = std::trunc((controlLength - length) / 2);
    return {margin, margin + length};
}

Edges GetClientEdges(const Docking& docking, double controlLength)
{
    // Near is clamped first and then serves as the lower bound for far, so the edges cannot cross.
    // Offsets 10 and -20 in a control 15 long give 10 to 10, an empty area. The limit is at least
    // 0 because `std::clamp` needs its bounds in order.
    const double limit = std::max(controlLength, 0.0);
    const double near = std::clamp<double>(docking.nearOffset.value_or(0), 0, limit);
    return {near, std::clamp(limit + docking.farOffset.value_or(0), near, limit)};
}

LIntRect ToRect(const Edges& x, const Edges& y)
{
    return LRect::FromEdges(x.near, y.near, x.far, y.far).ToIntRect();
}

float GetPosition(const TextEdge& edge, float controlLength)
{
    // Relative 0.5 and absolute -4 in a control 100 wide give 46.
    return static_cast<float>(edge.absolute) + edge.relative * controlLength;
}

} // namespace

LIntRect LDockedPart::GetDockedRect(const LIntPoint& controlSize) const
{
    return ToRect(GetDockedEdges(x, part->size.x, controlSize.x), GetDockedEdges(y, part->size.y, controlSize.y));
}

LIntRect LDockedPart::GetClientRect(const LIntPoint& controlSize) const
{
    return ToRect(GetClientEdges(x, controlSize.x), GetClientEdges(y, controlSize.y));
}

LIntRect LLookDescriptor::GetClientRect(const LIntPoint& controlSize) const
{
    return clientPart ? clientPart->GetClientRect(controlSize) : LIntRect::FromOriginAndSize({}, controlSize);
}

LRectF LLookDescriptor::GetTextRect(float width, float height) const
{
    if (!text)
        return {};
    return LRectF::FromEdges(GetPosition(text->left, width), GetPosition(text->top, height),
                             GetPosition(text->right, width), GetPosition(text->bottom, height));
}

} // namespace Kio
