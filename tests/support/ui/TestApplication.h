#pragma once

#include "kioframework/application/ApplicationBase.h"
#include "kioframework/application/IStatusBar.h"

#include <filesystem>

namespace Testing {

/// The smallest program on the framework, named "Test", on any desktop.
class TestApplication : public Kio::LApplicationBase {
public:
    /// Loads the two documents, and the framework's real texts in English; throws when one is malformed.
    /// kPlainControl is registered besides `classes`.
    TestApplication(Platform::Desktop& desktop, const std::string& skinXml, const std::string& stringsXml,
                    std::vector<Kio::ControlClass> classes);

    /// Starts up, and shows the main window with "mainControl" in it. Throws on failure.
    void OpenMainWindow();

    /// Where the user's settings are kept; without a path there are none.
    std::filesystem::path settingsFile;
    bool canExit = true;
    Kio::RCPtr<Kio::IStatusBar> statusBar;
    std::vector<Kio::String> instanceTexts; ///< The command lines of second starts.

    Kio::Result OnInstanceText(const Kio::String& commandLine) override;
    Kio::IniFileHandle GetSettingsFile(Kio::SettingsFileKind kind) override;
    Kio::RCPtr<Kio::IStatusBar> GetStatusBar() const override { return statusBar; }
    std::int32_t GetLocaleId() const override;
    Kio::String GetFolder(Kio::FolderId) const override { return {}; }
    Kio::String GetCompanyName() const override { return L"Test Company"; }
    Kio::String GetProductName() const override { return L"Test"; }
    Kio::String GetProductVersion() const override { return L"1.0"; }
    Kio::String GetVersionTag() const override { return L"1_0"; }
    Kio::String GetMainControlName() const override { return L"mainControl"; }

private:
    TestApplication(Platform::Desktop& desktop, const Kio::RCPtr<Kio::LControlFactory>& factory,
                    std::vector<Kio::ControlClass> classes);

    std::span<const Kio::ControlClass> GetStockControlClasses() const override { return mClasses; }
    bool CanExit() override { return canExit; }
    Kio::RCPtr<Kio::LBitmap> LoadIcon() const override;
    Kio::String GetMainWindowClassName() const override { return L"TestWindow"; }

    std::vector<Kio::ControlClass> mClasses;
    Kio::IniFileHandle mSettings = 0;
};

} // namespace Testing
