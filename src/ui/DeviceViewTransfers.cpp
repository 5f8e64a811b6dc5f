// LDeviceView: sending favorites to the controller and receiving them from it.

#include "engine/MidiManager.h"
#include "kioframework/controls/Button.h"
#include "ui/Application.h"
#include "ui/DeviceView.h"
#include "ui/MenuCommands.h"
#include "ui/RequireChild.h"

using namespace Kio;

namespace {

constexpr std::uint8_t kRamSlot = LMidiManager::kRamSlot;
// Favorites follow directly on the RAM slot: with the RAM at 0 they run from 1 to 8. Loops that
// start here leave the RAM out.
constexpr std::uint8_t kFirstFavorite = kRamSlot + 1;
constexpr std::uint8_t kLastFavorite = LMidiManager::kLastSlot;

constexpr const wchar_t* kSendToRamButtonName = L"sendToRamButton";

/// The string-table keys of the boxes that report on one kind of transfer.
struct TransferTexts {
    const wchar_t* successCaption;
    const wchar_t* success;
    const wchar_t* failureCaption;
    const wchar_t* midiError;
    const wchar_t* firmwareError;
};

constexpr TransferTexts kSendTexts{
    .successCaption = L"LABEL_SEND_PRESET_SUCEESS_MSGBOX_CAPTION",
    .success = L"LABEL_SEND_PRESET_SUCEESS_MSGBOX_TEXT",
    .failureCaption = L"LABEL_SEND_PRESET_FAILED_MSGBOX_CAPTION",
    .midiError = L"LABEL_SEND_PRESET_FAILED_MIDI_ERROR_MSGBOX_TEXT",
    .firmwareError = L"LABEL_SEND_PRESET_FAILED_FW_COMPATIBILITY_ERROR_MSGBOX_TEXT",
};

constexpr TransferTexts kReceiveTexts{
    .successCaption = L"LABEL_GET_PRESET_SUCEESS_MSGBOX_CAPTION",
    .success = L"LABEL_GET_PRESET_SUCEESS_MSGBOX_TEXT",
    .failureCaption = L"LABEL_GET_PRESET_FAILED_MSGBOX_CAPTION",
    .midiError = L"LABEL_GET_PRESET_FAILED_MIDI_ERROR_MSGBOX_TEXT",
    .firmwareError = L"LABEL_GET_PRESET_FAILED_FW_COMPATIBILITY_ERROR_MSGBOX_TEXT",
};

// Tells the user how a transfer ended, in one box either way. Incompatible firmware has a text of
// its own; every other failure is shown as a MIDI error.
void ReportTransfer(Result result, const TransferTexts& texts)
{
    LApplication& app = LApplication::Get();
    if (Succeeded(result))
        return app.ShowBox(texts.success, texts.successCaption, MessageBoxType::kOk);
    const bool isFirmware = result == MidiManagerTransferResult::kIncompatibleFirmware;
    app.ShowBox(isFirmware ? texts.firmwareError : texts.midiError, texts.failureCaption, MessageBoxType::kOk);
}

// Gives "fav1" for slot 1. The same names serve to find the panels when subscribing and to get
// back from a clicked button to its slot, so both directions stay in step.
String GetFavoritePanelName(std::uint8_t slot)
{
    return String::Format(L"fav%d", slot);
}

/// The slot, from `first` on, that `keyOf` gives this key.
template <class Key>
std::optional<std::uint8_t> FindSlotOf(const Key& key, Key (*keyOf)(std::uint8_t), std::uint8_t first)
{
    // Inverts `keyOf` by trying the slots in turn, so no name or id has to be parsed. For "fav3"
    // it compares "fav1", "fav2" and "fav3" and returns 3; a key that no slot produces gives
    // nullopt.
    for (std::uint8_t slot = first; slot <= kLastFavorite; ++slot) {
        if (keyOf(slot) == key)
            return slot;
    }
    return std::nullopt;
}

// The sender has to be a control, or the cast throws std::bad_cast. The RAM button is known by its
// own name. The favorites' buttons are named alike in every panel, so their slot comes from the
// name of the panel around them.
std::optional<std::uint8_t> FindSlotOfButton(const LNotificationDistributor& sender)
{
    const auto& button = dynamic_cast<const LControl&>(sender);
    if (button.GetName() == kSendToRamButtonName)
        return kRamSlot;
    return FindSlotOf(button.GetParent()->GetName(), GetFavoritePanelName, kFirstFavorite);
}

} // namespace

// One handler serves all send buttons and one all receive buttons; the slot is worked out from the
// sender at the click. Each panel needs both buttons, while the RAM has only a send button,
// directly in the bank.
void LDeviceView::SubscribeToFavoriteBank(const LControl& bank)
{
    const auto subscribe = [this](auto handler, LButton& button) {
        ThrowIfFailed(mHandlers.AddHandler(handler, &button, NID_LEFT_CLICK));
    };
    for (std::uint8_t slot = kFirstFavorite; slot <= kLastFavorite; ++slot) {
        const LControl& panel = RequireChild(bank, GetFavoritePanelName(slot));
        subscribe(&LDeviceView::OnFavoriteSendClick, RequireChild<LButton>(panel, L"sendButton"));
        subscribe(&LDeviceView::OnFavoriteReceiveClick, RequireChild<LButton>(panel, L"recButton"));
    }
    subscribe(&LDeviceView::OnFavoriteSendClick, RequireChild<LButton>(bank, kSendToRamButtonName));
}

void LDeviceView::SubscribeToTransferCommands(Sender window)
{
    for (std::uint8_t slot = kRamSlot; slot <= kLastFavorite; ++slot)
        mHandlers.AddHandler(&LDeviceView::OnMenuSendPreset, window, GetSendPresetCommand(slot));
    // Starts one slot later than the loop above, because the RAM can be sent to but has no receive
    // command.
    for (std::uint8_t slot = kFirstFavorite; slot <= kLastFavorite; ++slot)
        mHandlers.AddHandler(&LDeviceView::OnMenuGetPreset, window, GetReceivePresetCommand(slot));
}

void LDeviceView::OnFavoriteSendClick(Sender button, Notification /*notification*/)
{
    if (const auto slot = FindSlotOfButton(*button))
        SendPresetToDevice(*slot);
}

void LDeviceView::OnFavoriteReceiveClick(Sender button, Notification /*notification*/)
{
    if (const auto slot = FindSlotOfButton(*button))
        GetPresetFromDevice(*slot);
}

void LDeviceView::OnMenuSendPreset(Notification notification)
{
    // Searches with the same function that made the ids for the subscription, so each subscribed
    // command finds its slot again. An id that matches none is ignored.
    if (const auto slot = FindSlotOf(notification->GetId(), GetSendPresetCommand, kRamSlot))
        SendPresetToDevice(*slot);
}

void LDeviceView::OnMenuGetPreset(Notification notification)
{
    if (const auto slot = FindSlotOf(notification->GetId(), GetReceivePresetCommand, kFirstFavorite))
        GetPresetFromDevice(*slot);
}

// Button clicks and menu commands both end here, so the confirmation and the report are the same
// for either.
void LDeviceView::SendPresetToDevice(std::uint8_t slot)
{
    ConfirmTypedNumber();
    ReportTransfer(LApplication::Get().GetMidiManager()->SendPresetToMidiDevice(slot), kSendTexts);
}

void LDeviceView::GetPresetFromDevice(std::uint8_t slot)
{
    // Confirmed before the transfer, so that a half-typed number still belongs to the old favorite
    // and not to the one received.
    ConfirmTypedNumber();
    ReportTransfer(LApplication::Get().GetMidiManager()->GetPresetFromMidiDevice(slot), kReceiveTexts);
}
