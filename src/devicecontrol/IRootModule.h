#pragma once

#include "devicecontrol/IDeviceCommunication.h"
#include "devicecontrol/ModuleInterfaces.h"

/// The top of a module tree. Its one child is the device, which starts at the root's own first id.
class IRootModule : public ModuleInterface<ParameterMap::kRoot> {
public:
    [[nodiscard]] Kio::RCPtr<IDevice> GetDevice() const { return GetChildModule<IDevice>("device"); }

    /// Null for a tree of views, which reaches the device through the engine.
    [[nodiscard]] virtual Kio::RCPtr<IDeviceCommunication> GetDeviceCommunication() const = 0;

    /// An edit on its way to the favorite and the device.
    virtual Kio::Result WriteParamValue(const Kio::ParamDescriptor& key, const Kio::Variant& value) = 0;

    /// A value that a module hands up counts as an edit, unless the root stores values itself.
    Kio::Result SetParamValue(const Kio::ParamDescriptor& key, const Kio::Variant& value) override
    {
        return WriteParamValue(key, value);
    }
};
