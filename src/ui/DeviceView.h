#pragma once

#include "devicecontrol/ModuleInterfaces.h"
#include "engine/PresetManager.h"
#include "kioframework/application/FileDialog.h"
#include "kioframework/controlbase/Control.h"

/// Stands for the device's status. The controller reports none, so there is nothing in it.
class LStatusView final : public virtual Kio::LRefCountedObject {};

/// The picture of the controller: it holds the module panels, and carries out the commands of the favorite bank, the
/// main menu and the hot keys. A command blocks until it is done and has told the user how it went.
///
/// The commands that move a favorite first confirm a number that is typed but not yet entered, so that they work on
/// what is on screen.
class LDeviceView final : public Kio::LControl, public IDevice {
public:
    using LControl::GetParent;
    using LControl::LControl;

    /// Sends the favorite on screen to the controller's RAM (slot 0) or to its favorite 1 to 8.
    void SendPresetToDevice(std::uint8_t slot);
    /// Receives favorite 1 to 8. The widgets follow in the next idle pass.
    void GetPresetFromDevice(std::uint8_t slot);

    /// Both ask for the file. They give E_FAIL when the user cancels, and otherwise the preset manager's result.
    Kio::Result LoadPresetFromFile();
    Kio::Result SavePresetToFile();

    static Kio::String GetPresetFileExtension();
    static Kio::String GetPresetFilePattern();
    static Kio::String GetPresetFileFilter();

    const Kio::RCPtr<LStatusView>& GetStatusView() const { return mStatusView; }

    /// Subscribes to the menu's commands.
    void RegisterNotificationHandlers() override;
    /// Every command is available at all times.
    Kio::Result QueryCommandState(const Kio::LMenuDescriptor& menu, std::int32_t index, Kio::NotificationId id,
                                  Kio::LMenuItemState& state) override;

protected:
    /// Throws when the skin has a favorite bank that lacks one of its buttons.
    Kio::Result Initialize() override;
    Kio::RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const override;

private:
    using Sender = const Kio::RCPtr<Kio::LNotificationDistributor>&;
    using Notification = const Kio::RCPtr<Kio::LNotification>&;

    void ConfirmTypedNumber() const;

    // Transfers
    void SubscribeToFavoriteBank(const LControl& bank);
    void SubscribeToTransferCommands(Sender window);
    void OnFavoriteSendClick(Sender button, Notification notification);
    void OnFavoriteReceiveClick(Sender button, Notification notification);
    void OnMenuSendPreset(Notification notification);
    void OnMenuGetPreset(Notification notification);

    // Files
    static Kio::String GetInitialFolder();
    Kio::Result ShowOpenPresetDialog(Kio::String& path);
    Kio::Result ShowSavePresetDialog(Kio::String& path);
    void OnMenuLoadPreset() { LoadPresetFromFile(); }
    void OnMenuSavePreset() { SavePresetToFile(); }

    void OnMenuExit();
    void OnMenuAbout();
    void OnMenuOpenUserGuide();

    Kio::LNotificationHandler<LDeviceView> mHandlers{*this};
    const Kio::RCPtr<LStatusView> mStatusView = Kio::MakeRC<LStatusView>();
    const Kio::RCPtr<Kio::LPresetManager> mPresetManager = Kio::LPresetManager::Create();
    const Kio::RCPtr<Kio::LFileDialog> mFileDialog = Kio::MakeRC<Kio::LFileDialog>(GetInitialFolder());
};
