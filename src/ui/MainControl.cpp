/*
 * Carries values between the engine and the widgets. Initialize subscribes to the engine's
 * reports, numbers the views and enables the engine. Reports arrive singly or in batches and reach
 * their widget through ApplyReportedValue, while edits go the other way through WriteParamValue.
 * The two share mApplyingDescriptor, which marks the parameter being shown so that its echo is not
 * sent back.
 */
#include "ui/MainControl.h"

#include "engine/RootModuleEngine.h"
#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controlbase/TableText.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/ScopeExit.h"
#include "ui/DeviceView.h"

namespace Kio {

namespace {

constexpr const wchar_t* kDeviceViewName = L"viewDevice";

} // namespace

Result LMainControl::Initialize()
{
    const Result result = LControl::Initialize();
    if (Failed(result))
        return result;
    if (!FindChild<LDeviceView>(kDeviceViewName))
        ThrowNullPointer("LMainControl couldn't find viewDevice");

    // Subscribed before the views are numbered, because numbering makes them write factory values
    // and any report that follows needs its handler.
    ThrowIfFailed(mHandlers.AddHandler(&LMainControl::OnParamModuleStateChange, GetNotificationCenter(),
                                       NID_PARAM_MODULE_STATE_CHANGE));
    const RCPtr<LRootModuleEngine> engine = LRootModuleEngine::GetInstance();
    SetFirstParamID(nullptr, engine->GetFirstParamID(), 0);
    engine->SetEnabled(true);
    return result;
}

bool LMainControl::AcceptsWindowRect(const LIntRect& /*rect*/)
{
    // The rectangle is not looked at; the call only enables the engine again.
    LRootModuleEngine::GetInstance()->SetEnabled(true);
    return false;
}

RCPtr<LParameterizedModule> LMainControl::FindChildModule(const ChildSlot& /*slot*/) const
{
    // The device view is the one child module, whatever slot is asked for.
    return FindChild<LDeviceView>(kDeviceViewName);
}

// With no report being applied the optional is empty and equals no key, so ordinary edits pass.
// S_FALSE still counts as success for the widget.
Result LMainControl::WriteParamValue(const ParamDescriptor& key, const Variant& value)
{
    // An echo would replace a value that the widget cannot show by the nearest one that it can.
    if (key == mApplyingDescriptor)
        return S_FALSE;
    return LRootModuleEngine::GetInstance()->CallDevice(key, value);
}

void LMainControl::OnParamModuleStateChange(const RCPtr<LNotification>& notification)
{
    if (const auto* pair = notification->GetParameterAs<LParamValuePair>()) {
        ApplyReportedValue(pair->GetKey(), pair->GetValue());
    } else if (const auto* batch = notification->GetParameterAs<LParamValuesBatch>()) {
        for (const ParamValue& entry : batch->GetEntries())
            ApplyReportedValue(entry, entry.value);
    }
}

void LMainControl::ApplyReportedValue(const ParamDescriptor& key, const Variant& value)
{
    // An empty value has nothing to show; only the link-up signal leads to any action.
    if (value.IsEmpty()) {
        if (key.id == PseudoParam::kLinkUp)
            CheckHardwareConfiguration();
        return;
    }

    mApplyingDescriptor = key;
    // Clears the mark even if the widget throws; otherwise later edits of this parameter would be
    // dropped as echoes.
    const ScopeExit done([this] { mApplyingDescriptor.reset(); });
    if (const RCPtr<LParameterizedModule> widget = GetParamModule(key.id))
        widget->SetParamValueLocal(key, value, true);
}

void LMainControl::CheckHardwareConfiguration()
{
    if (DeviceList devices; Succeeded(LRootModuleEngine::GetInstance()->QueryDevice(devices)))
        return;
    ShowMessageBox(GetTableText(*this, L"HARDWARE_CONFIG_ERROR_MESSAGE"),
                   GetTableText(*this, L"HARDWARE_CONFIG_ERROR_TITLE"), MessageBoxType::kIconError);
    // Reached only when the device query failed: the user gets the message, then the program is
    // asked to exit.
    GetNotificationCenter()->Post(NID_APP_EXIT_REQ);
}

} // namespace Kio
