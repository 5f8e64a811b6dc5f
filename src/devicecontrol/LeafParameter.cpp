/*
 * Implements the leaves of the model tree, which pass on their own key, send pseudo-module keys to
 * the device and refuse the rest. The link to the device is looked up through the root for each
 * such value.
 */
#include "devicecontrol/LeafParameter.h"

#include "devicecontrol/IRootModule.h"

using namespace Kio;

template <class Interface>
Result LLeafParameter<Interface>::SetParamValueLocal(const ParamDescriptor& key, const Variant& value, bool reported)
{
    // A negative id never counts as the parameter's own, even if the first id is negative too.
    if (key.id >= 0 && key.id == this->GetFirstParamID())
        return Interface::SetParamValueLocal(key, value, reported);
    if (!PseudoParam::IsModuleKey(key.id))
        return DeviceResult::kNoTarget;

    // No pseudo-module key stands for a parameter of the favorite, so there is nothing to store.
    if (!reported)
        SendToDevice(key, value);
    return S_FALSE;
}

template <class Interface>
Variant LLeafParameter<Interface>::GetParamValueLocal(const ParamDescriptor& key) const
{
    if (key.id != this->GetFirstParamID())
        ModelTree::ThrowFrom(*this, "GetParamValueLocal");
    return Interface::GetParamValueLocal(key);
}

template <class Interface>
Variant LLeafParameter<Interface>::GetParamValueDefault(std::int32_t id) const
{
    if (id != this->GetFirstParamID())
        ModelTree::ThrowFrom(*this, "GetParamValueDefault");
    // As many zero bytes as the layout asks for.
    return Variant::FromBlob(std::vector<std::uint8_t>(this->GetModuleLayout().byteCount, 0));
}

template <class Interface>
void LLeafParameter<Interface>::SendToDevice(const ParamDescriptor& key, const Variant& value)
{
    // Without a suitable root or a link the value is dropped silently; a failure of the link is
    // not passed on either.
    const auto root = RCPtrDynamicCast<IRootModule>(this->GetRoot());
    if (const auto communication = root ? root->GetDeviceCommunication() : nullptr)
        communication->SetParamValue(key, value);
}

// The header declares these instantiations extern, so another interface needs a line in both
// places.
template class LLeafParameter<ISingleByteParameter>;
template class LLeafParameter<IDualMSBLSBParameter>;
