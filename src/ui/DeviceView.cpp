// LDeviceView: its panels, its wiring and the commands that leave the favorite alone.

#include "ui/DeviceView.h"

#include "kioframework/application/RootWindow.h"
#include "kioframework/controls/Dialog.h"
#include "kioframework/controls/MainMenu.h"
#include "kioframework/controls/Panel.h"
#include "kioframework/files/File.h"
#include "kioframework/notification/NotificationCenter.h"
#include "kioframework/objectbase/Exception.h"
#include "platform/window/Desktop.h"
#include "ui/Application.h"
#include "ui/MenuCommands.h"
#include "ui/panels/KnobEditPanel.h"
#include "ui/panels/PadEditPanel.h"

using namespace Kio;

namespace {

constexpr const wchar_t* kUserGuideFile = L"Yorvo Lumet Editor - User Guide - v1.0.pdf";

/// The names that lead from the device view to the panel of a module.
std::vector<String> GetPanelPath(const ChildSlot& slot)
{
    using namespace ParameterMap;
    const auto bank = [&](const String& name, int size) { return String::Format(name + L"%d", slot.index / size + 1); };
    const auto item = [&](const String& name, int size) { return String::Format(name + L"%d", slot.index % size + 1); };

    if (slot.layout == &kHardwarePad)
        return {bank(L"padBank", LPadEditPanel::kBankSize), item(L"pad", LPadEditPanel::kBankSize)};
    if (slot.layout == &kHardwareKnob)
        return {L"knobs", bank(L"knobBank", LKnobEditPanel::kBankSize), item(L"knob", LKnobEditPanel::kBankSize)};
    if (slot.layout == &kKeyboardSoundShaping)
        return {L"knobs", L"keysSoundParameters"};
    if (slot.layout == &kKeybedOctave)
        return {L"keyboard", L"octavePanel"};
    if (slot.layout == &kKeybedTranspose)
        return {L"keyboard", L"transposePanel"};
    return {String(slot.name)};
}

} // namespace

Result LDeviceView::Initialize()
{
    const Result result = LControl::Initialize();
    if (Failed(result))
        return result;

    if (const auto* bank = FindChild<LPanel>(L"favoriteBankPanel"))
        SubscribeToFavoriteBank(*bank);
    return result;
}

void LDeviceView::RegisterNotificationHandlers()
{
    // A handler that is there already is not added again, so a second call does no harm.
    const RCPtr<LNotificationDistributor> window = GetRootWindow();
    for (const auto& sender : {window, RCPtr<LNotificationDistributor>(GetNotificationCenter())}) {
        mHandlers.AddHandler(&LDeviceView::OnMenuLoadPreset, sender, NID_MENU_FILE_LOAD_PRESET_FROM_FILE);
        mHandlers.AddHandler(&LDeviceView::OnMenuSavePreset, sender, NID_MENU_FILE_SAVE_PRESET_TO_FILE);
    }
    mHandlers.AddHandler(&LDeviceView::OnMenuExit, window, NID_MENU_FILE_EXIT_REQ);
    mHandlers.AddHandler(&LDeviceView::OnMenuAbout, window, NID_MENU_HELP_ABOUT_REQ);
    mHandlers.AddHandler(&LDeviceView::OnMenuOpenUserGuide, window, NID_MENU_HELP_OPEN_USERGUIDE_REQ);
    SubscribeToTransferCommands(window);

    // By now the menu exists, whether the skin names it before or after this view.
    if (auto* menu = GetRootControl()->FindChild<LMainMenu>(L"mainMenu"))
        menu->SetItemUpdater(GetMenuItemUpdater());
    LControl::RegisterNotificationHandlers();
}

Result LDeviceView::QueryCommandState(const LMenuDescriptor& /*menu*/, std::int32_t /*index*/, NotificationId /*id*/,
                                      LMenuItemState& /*state*/)
{
    return S_OK;
}

RCPtr<LParameterizedModule> LDeviceView::FindChildModule(const ChildSlot& slot) const
{
    const LControl* parent = this;
    LControl* panel = nullptr;
    for (const String& name : GetPanelPath(slot))
        parent = panel = parent ? parent->FindChild(name) : nullptr;
    return dynamic_cast<LParameterizedModule*>(panel);
}

// A text box validates when the focus is about to leave it, but a hot key moves no focus.
void LDeviceView::ConfirmTypedNumber() const
{
    const LRootWindow* window = GetRootWindow();
    if (const RCPtr<LControl> focus = window ? window->GetFocusControl() : nullptr)
        focus->CanReleaseFocus();
}

void LDeviceView::OnMenuExit()
{
    GetNotificationCenter()->Post(NID_APP_EXIT_REQ);
}

void LDeviceView::OnMenuAbout()
{
    LApplication& app = LApplication::Get();
    app.RunModalWindow(RCPtrDynamicCast<LDialog>(app.CreateControl(L"dialogAbout")), true);
}

void LDeviceView::OnMenuOpenUserGuide()
{
    LApplication& app = LApplication::Get();
    if (!app.GetDesktop().OpenDocument(File::ToPath(app.GetFolder(FolderId::Program) + L'/' + kUserGuideFile))) {
        app.ShowBox(L"LABEL_OPEN_USERGUIDE_FILE_FAILED_MSGBOX_TEXT", L"LABEL_OPEN_USERGUIDE_FILE_FAILED_MSGBOX_CAPTION",
                    MessageBoxType::kOk);
    }
}
