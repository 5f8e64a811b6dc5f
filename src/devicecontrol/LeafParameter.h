#pragma once

#include "devicecontrol/ModelModule.h"

/// One parameter of the model. It guards its id and knows its default; the root keeps its value.
template <class Interface>
class LLeafParameter final : public LModelModule<Interface> {
public:
    [[nodiscard]] static Kio::RCPtr<LLeafParameter> Create() { return Kio::MakeRC<LLeafParameter>(); }

    /// Its own key goes up to the root, whose result is returned. A pseudo-module key goes to the device, unless it
    /// came from there, and gives `S_FALSE`. Any other key gives `kNoTarget`.
    Kio::Result SetParamValueLocal(const Kio::ParamDescriptor& key, const Kio::Variant& value, bool reported) override;

    /// Both throw for another parameter's id.
    [[nodiscard]] Kio::Variant GetParamValueLocal(const Kio::ParamDescriptor& key) const override;
    [[nodiscard]] Kio::Variant GetParamValueDefault(std::int32_t id) const override;

private:
    void SendToDevice(const Kio::ParamDescriptor& key, const Kio::Variant& value);
};

using LSingleByteParameter = LLeafParameter<ISingleByteParameter>;
using LDualMSBLSBParameter = LLeafParameter<IDualMSBLSBParameter>;

extern template class LLeafParameter<ISingleByteParameter>;
extern template class LLeafParameter<IDualMSBLSBParameter>;
