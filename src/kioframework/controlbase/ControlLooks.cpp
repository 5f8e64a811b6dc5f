// LControl: its looks and their weights.

#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/Look.h"

#include <algorithm>

namespace Kio {

LLook* LControl::GetLook(std::int32_t index) const
{
    if (index < 0 || index >= GetLookCount())
        index = GetFirstWeightedLookIndex();
    if (index != kNotFound)
        return mLooks[index].look.Get();
    const auto first = std::ranges::find_if(mLooks, [](const LookSlot& slot) { return slot.look != nullptr; });
    return first == mLooks.end() ? nullptr : first->look.Get();
}

std::int32_t LControl::GetFirstWeightedLookIndex() const
{
    const auto first = std::ranges::find_if(mLooks, [](const LookSlot& slot) { return slot.look && slot.weight > 0; });
    return first == mLooks.end() ? kNotFound : static_cast<std::int32_t>(first - mLooks.begin());
}

Result LControl::SetLookIndex(std::int32_t index)
{
    return SetLookWeight(index, 1, true);
}

Result LControl::SetLookWeight(std::int32_t index, float weight, bool exclusive)
{
    if (index < 0 || index >= GetLookCount())
        return E_INVALIDARG;

    const auto wantedWeight = [&](std::int32_t slot) {
        if (slot == index)
            return weight >= 0 && weight <= 1 ? weight : mLooks[slot].weight;
        return exclusive ? 0 : mLooks[slot].weight;
    };
    bool changes = false;
    for (std::int32_t slot = 0; slot < GetLookCount(); ++slot)
        changes |= wantedWeight(slot) != mLooks[slot].weight;
    if (!changes)
        return S_OK;

    // Another look may have its client part elsewhere, and whatever floats moves with that.
    InvalidateFloating();
    for (std::int32_t slot = 0; slot < GetLookCount(); ++slot)
        mLooks[slot].weight = wantedWeight(slot);
    InvalidateWithFloating();
    return S_OK;
}

void LControl::AddLook(const RCPtr<LLook>& look)
{
    mLooks.push_back({look});
    if (!look)
        return;
    const LIntPoint size = GetSize().Round();
    look->SetSize(size.x, size.y);
    look->SetText(mText);
    look->SetFont(mFont.font);
}

template <class Change>
Result LControl::ChangeLook(std::int32_t index, Change change)
{
    LLook* look = GetLook(index);
    if (!look)
        return E_FAIL;
    change(*look);
    InvalidateWhole();
    return S_OK;
}

Result LControl::SetLookImage(const ConstRCPtr<LBitmap>& bitmap, ResizeType resizeType, std::int32_t index,
                              bool hideClientPart)
{
    return ChangeLook(index, [&](LLook& look) {
        look.SetOverlayClientPart(LVisualPart::Create({}, bitmap, resizeType), hideClientPart);
    });
}

Result LControl::SetLookClientPart(const ConstRCPtr<LVisualPart>& part, std::int32_t index)
{
    return part ? ChangeLook(index, [&](LLook& look) { look.SetClientPart(part); }) : E_INVALIDARG;
}

Result LControl::SetLookTextPart(const ConstRCPtr<LVisualPart>& part, std::int32_t index)
{
    return part ? ChangeLook(index, [&](LLook& look) { look.SetTextForegroundPart(part); }) : E_INVALIDARG;
}

Result LControl::SetLookRegion(std::int32_t index, const RectRegion& region)
{
    if (!HasLookAt(index))
        return E_INVALIDARG;
    mLooks[index].look->SetRegion(region);
    InvalidateWhole();
    return S_OK;
}

Result LControl::ClearLookRegion(std::int32_t index)
{
    return SetLookRegion(index, {});
}

void LControl::ClearLookRegions()
{
    for (std::int32_t index = 0; index < GetLookCount(); ++index)
        ClearLookRegion(index);
}

Result LControl::UpdateLookRegion(std::int32_t target, std::int32_t source)
{
    if (!HasLookAt(source))
        return E_INVALIDARG;
    RectRegion region(GetLocalRect().ToIntRect());
    region.ExtractInside(mLooks[source].look->GetRegion());
    region.Coalesce();
    return SetLookRegion(target, region);
}

std::uint32_t LControl::GetLookColorAt(const LIntPoint& point, std::int32_t lookIndex) const
{
    const LLook* look = GetLook(lookIndex);
    return look ? look->GetColorAt(point) : kTransparentColor;
}

} // namespace Kio
