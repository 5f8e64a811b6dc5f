#pragma once

#include "engine/IPresetHost.h"
#include "kioframework/application/ApplicationBase.h"

#include <filesystem>

class LRootModuleEngine;

namespace Kio {
class LMidiManager;
}

/// The editor's application object. It owns the engine, which holds the favorite, and the MIDI manager, and gives the
/// framework the editor's names, folders, settings files and controls.
///
/// Its life: Start, RunApplication, RunApplicationShutdown. For the UI thread only.
class LApplication : public Kio::LApplicationBase, public Kio::IPresetHost {
public:
    static constexpr const char* kMainWindowClassName = "VurnYorvoLumetFavoritesEditorMainWindowClass";

    /// The factory has the texts of that locale and the skins; see LoadStringsAndSkins.
    LApplication(Platform::Desktop& desktop, const Kio::RCPtr<Kio::LControlFactory>& factory,
                 const Kio::String& commandLine, std::int32_t localeId);
    ~LApplication() override;

    /// Throws when the editor is not running.
    static LApplication& Get();

    /// Registers the controls, starts the engine, and builds and shows the main window. Throws when any of it fails.
    void Start();

    /// Null before Start.
    const Kio::RCPtr<Kio::LMidiManager>& GetMidiManager() const { return mMidiManager; }

    /// Shows a message box whose texts are named by their string-table keys; none when the text is empty.
    void ShowBox(const Kio::String& textKey, const Kio::String& captionKey, std::uint32_t type);
    void ShowErrorBox(const Kio::String& textKey, const Kio::String& captionKey) override;

    /// Empty when the user's settings lack the key.
    Kio::String GetUserSetting(const Kio::String& key);
    void SetUserSetting(const Kio::String& key, const Kio::String& value) override;
    /// Opens the file on first use.
    Kio::IniFileHandle GetSettingsFile(Kio::SettingsFileKind kind) override;

    /// The two data folders are made when they are missing. Empty when the system names no such folder; throws an
    /// out-of-range error for an unknown id.
    Kio::String GetFolder(Kio::FolderId id) const override;
    std::int32_t GetLocaleId() const override { return mLocaleId; }

    Kio::String GetCompanyName() const override;
    Kio::String GetProductName() const override;
    Kio::String GetProductVersion() const override;
    Kio::String GetVersionTag() const override;
    Kio::String GetMainControlName() const override { return L"mainControl"; }

protected:
    std::span<const Kio::ControlClass> GetStockControlClasses() const override;
    Kio::RCPtr<Kio::LBitmap> LoadIcon() const override;
    Kio::String GetMainWindowClassName() const override { return kMainWindowClassName; }

private:
    Kio::Result RegisterControls();
    void ChooseSkinForScreen();
    Kio::String MakeProductFolder(const std::filesystem::path& base) const;
    Kio::IniFileHandle OpenSettingsFile(Kio::IniFileHandle& handle, Kio::FolderId folderId, const Kio::String& name);

    const std::int32_t mLocaleId;
    Kio::RCPtr<LRootModuleEngine> mEngine;
    Kio::RCPtr<Kio::LMidiManager> mMidiManager;
    Kio::IniFileHandle mAppSettingsFile = 0;
    Kio::IniFileHandle mUserSettingsFile = 0;
};

/// Loads the editor's texts for a locale, and then its skins: those built into the program when `folder` is
/// LControlFactory::kResourcePrefix, otherwise the XML files in that folder. Gives the first failure.
Kio::Result LoadStringsAndSkins(Kio::LControlFactory& factory, const Kio::String& folder, std::int32_t localeId);
