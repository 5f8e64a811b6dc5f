#include "devicecontrol/ParameterizedModule.h"

#include "kioframework/objectbase/Exception.h"

#include <algorithm>

using namespace Kio;

RCPtr<LParameterizedModule> LParameterizedModule::GetParent() const
{
    return mParentModule;
}

RCPtr<LParameterizedModule> LParameterizedModule::GetRoot()
{
    return mParentModule ? mParentModule->GetRoot() : this;
}

void LParameterizedModule::SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index)
{
    mParentModule = parent;
    mFirstParamID = firstParamID;
    mModuleIndex = index;
    for (const ChildSlot& slot : mModuleLayout.children) {
        if (const auto child = GetChildModuleIn(&slot))
            child->SetFirstParamID(this, firstParamID + slot.offset, slot.index);
    }
}

RCPtr<LParameterizedModule> LParameterizedModule::GetParamModule(std::int32_t id)
{
    if (IsParameter())
        return this;
    const auto child = GetChildModuleIn(mModuleLayout.FindSlotCovering(std::int64_t{id} - mFirstParamID));
    return child ? child->GetParamModule(id) : nullptr;
}

ConstRCPtr<LParameterizedModule> LParameterizedModule::GetParamModule(std::int32_t id) const
{
    return const_cast<LParameterizedModule*>(this)->GetParamModule(id);
}

Result LParameterizedModule::SetParamValueLocal(const ParamDescriptor& key, const Variant& value, bool)
{
    if (!IsParameter())
        ThrowLogicError();
    return LParameterizedModule::SetParamValue(key, value);
}

Variant LParameterizedModule::GetParamValueLocal(const ParamDescriptor& key) const
{
    if (!IsParameter())
        ThrowLogicError();
    return LParameterizedModule::GetParamValue(key);
}

Result LParameterizedModule::SetParamValue(const ParamDescriptor& key, const Variant& value)
{
    return mParentModule ? mParentModule->SetParamValue(key, value) : DeviceResult::kNoTarget;
}

Variant LParameterizedModule::GetParamValue(const ParamDescriptor& key) const
{
    return mParentModule ? mParentModule->GetParamValue(key) : Variant();
}

Result LParameterizedModule::SetParamValueDirect(const ParamDescriptor& key, const Variant& value)
{
    return mParentModule ? mParentModule->SetParamValueDirect(key, value) : E_FAIL;
}

Variant LParameterizedModule::GetParamValueDirect(const ParamDescriptor& key) const
{
    return mParentModule ? mParentModule->GetParamValueDirect(key) : Variant();
}

Variant LParameterizedModule::GetParamValueDefault(std::int32_t) const
{
    return {};
}

bool LParameterizedModule::IsParamAvailable(std::int32_t) const
{
    return true;
}

void LParameterizedModule::VisitTreeA()
{
    VisitChildModules(&LParameterizedModule::VisitTreeA);
}

void LParameterizedModule::VisitTreeB()
{
    VisitChildModules(&LParameterizedModule::VisitTreeB);
}

void LParameterizedModule::RelayUpA(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    LParameterizedModule::RelayUpB(a, b, c, d);
}

void LParameterizedModule::RelayUpB(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    if (mParentModule)
        mParentModule->RelayUpB(a, b, c, d);
}

RCPtr<LParameterizedModule> LParameterizedModule::FindChildModule(const ChildSlot&) const
{
    return nullptr;
}

const ChildSlot* LParameterizedModule::FindSlot(std::string_view name, std::int32_t index) const
{
    const auto slots = mModuleLayout.children;
    const auto slot =
        std::ranges::find_if(slots, [&](const ChildSlot& child) { return child.name == name && child.index == index; });
    return slot == slots.end() ? nullptr : &*slot;
}

const ChildSlot* LParameterizedModule::FindSlotAt(std::int32_t position) const
{
    const auto slots = mModuleLayout.children;
    return position >= 0 && position < std::ssize(slots) ? &slots[static_cast<std::size_t>(position)] : nullptr;
}

RCPtr<LParameterizedModule> LParameterizedModule::GetChildModuleIn(const ChildSlot* slot) const
{
    auto child = slot ? FindChildModule(*slot) : nullptr;
    return child && &child->mModuleLayout == slot->layout ? child : nullptr;
}

void LParameterizedModule::VisitChildModules(void (LParameterizedModule::*visit)())
{
    for (const ChildSlot& slot : mModuleLayout.children) {
        if (const auto child = GetChildModuleIn(&slot))
            ((*child).*visit)();
    }
}
