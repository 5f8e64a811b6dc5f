#pragma once

#include "devicecontrol/IRootModule.h"
#include "kioframework/controls/Panel.h"

#include <optional>

namespace Kio {

/// The top control of the editor's window, and the root of the tree of views that mirrors the model.
///
/// It is the one road between the widgets and the engine: their edits go down through `WriteParamValue`, and the
/// values that the engine reports come back to them from here. No view keeps a value of its own.
class LMainControl final : public LControl, public IRootModule {
public:
    using LControl::GetParent;
    using LControl::LControl;

    /// Hands an edit to the engine, unless it is only a widget's echo of the value that it is being given.
    Result WriteParamValue(const ParamDescriptor& key, const Variant& value) override;
    RCPtr<IDeviceCommunication> GetDeviceCommunication() const override { return nullptr; }

    /// Shows one reported value in the widget of its parameter.
    void ApplyReportedValue(const ParamDescriptor& key, const Variant& value);

    /// Null unless the skin has such a panel.
    LPanel* GetStatusPanel() const { return FindChild<LPanel>(L"viewStatus"); }
    LPanel* GetDeviceSelectorPanel() const { return FindChild<LPanel>(L"panelDeviceSelector"); }

protected:
    /// Numbers the views, which makes them write their factory values. Throws without the child "viewDevice".
    Result Initialize() override;
    bool AcceptsWindowRect(const LIntRect& rect) override;
    RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const override;

private:
    void OnParamModuleStateChange(const RCPtr<LNotification>& notification);
    void CheckHardwareConfiguration();

    LNotificationHandler<LMainControl> mHandlers{*this};
    std::optional<ParamDescriptor> mApplyingDescriptor; ///< Set while a reported value is put into its widget.
};

} // namespace Kio
