/*
 * Brings the editor up and down, and finds its folders and settings files. Start has
 * RegisterControls make the MIDI manager and the engine and pick a skin, then builds the main
 * window, loads the main control into it and shows it. The preset manager and the engine class are
 * each given a global pointer, which the destructor clears again. A setting is reached through
 * GetSettingsFile and OpenSettingsFile, which take the directory from GetFolder and so depend on
 * the company and product names.
 */
#include "ui/Application.h"

#include "engine/MidiManager.h"
#include "engine/PresetManager.h"
#include "engine/RootModuleEngine.h"
#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/OSWindow.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controls/StockControls.h"
#include "kioframework/files/File.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "platform/system/Folders.h"
#include "platform/window/Desktop.h"
#include "ui/EditorControls.h"
#include "ui/Version.h"

using namespace Kio;

namespace {

constexpr std::int32_t kHighResolutionSkin = 0;
constexpr std::int32_t kStandardSkin = 1;
constexpr std::int32_t kSkinCount = 2;
constexpr int kLowestHighDpi = 160;

/// The ids that follow FolderId::Documents, up to this one, stand for that folder too.
constexpr FolderId kLastDocumentsId{6};

} // namespace

Result LoadStringsAndSkins(LControlFactory& factory, const String& folder, std::int32_t localeId)
{
    // A built-in resource follows the prefix directly, while a file needs a slash: the folder
    // "data" gives "data/Skins.xml".
    const auto source = [&](const String& resource, const String& file) {
        return folder == LControlFactory::kResourcePrefix ? folder + resource : folder + L'/' + file;
    };
    factory.SetSourcePrefix(folder);
    return factory.LoadStringTablesAndSkins(source(L"APP_STRINGS", L"StringTables.xml"),
                                            source(L"FRAMEWORK_STRINGS", L"FrameworkStrings.xml"),
                                            source(L"APP_SKINS", L"Skins.xml"), localeId);
}

// Life

LApplication::LApplication(Platform::Desktop& desktop, const RCPtr<LControlFactory>& factory, const String& commandLine,
                           std::int32_t localeId)
    : LApplicationBase(desktop, factory, factory->GetFrameworkStringTable(), commandLine), mLocaleId(localeId)
{
    LPresetManager::SetHost(this);
}

LApplication::~LApplication()
{
    // Leaves the preset manager no pointer to a host that is about to go.
    LPresetManager::SetHost(nullptr);
    // The manager's thread writes to the engine, so it has to end first.
    mMidiManager.Reset();
    // mEngine still holds the engine here and lets go of it after this body.
    LRootModuleEngine::SetInstance(nullptr);
}

LApplication& LApplication::Get()
{
    // The cast to a reference throws std::bad_cast if the running application is of another class.
    return dynamic_cast<LApplication&>(LFrameworkApp::Get());
}

void LApplication::Start()
{
    ParseCommandLine(GetCommandLine());
    ThrowIfFailed(RegisterControls());
    // Runs once the engine exists and ChooseSkinForScreen has made its pick, so RegisterControls
    // can't undo what the command line sets.
    ApplyCommandLine(GetCommandLine());

    ThrowIfFailed(CreateMainWindow(GetRendererKind()));
    ThrowIfFailed(GetMainRootWindow()->LoadMainControl(GetMainControlName()));
    // The engine has posted the factory values; the first frame is to show them.
    OnIdle(true);
    GetMainWindow()->Show(true);
}

Result LApplication::RegisterControls()
{
    if (const Result result = RunApplicationStartup(); Failed(result))
        return result;
    const Result result = GetHotKeyManager().GetHotKeyMap().LoadFromStringTable(GetApplicationStringTable().Get(),
                                                                                HotKeyPrefix::kGlobalPc);
    if (Failed(result))
        return result;
    RegisterControlClasses(GetEditorControlClasses());

    mMidiManager = LMidiManager::Create();
    mEngine = MakeRC<LRootModuleEngine>();
    mEngine->Initialize();
    // The engine is made known only after Initialize has returned, so nobody gets a half-prepared
    // one from here.
    LRootModuleEngine::SetInstance(mEngine);

    ChooseSkinForScreen();
    // Its images are decoded while the window and the controls are made.
    LBitmap::DecodeAhead(GetControlFactory().GetCurrentSkinImages());
    return result;
}

void LApplication::ChooseSkinForScreen()
{
    // The two indices mean something only when the factory holds exactly these two skins;
    // otherwise the current skin stays. A screen of 160 dpi gets the high resolution skin, one of
    // 159 the standard one.
    if (GetControlFactory().GetSkinCount() == kSkinCount)
        SetSkin(GetDesktop().GetDpi() >= kLowestHighDpi ? kHighResolutionSkin : kStandardSkin);
}

std::span<const ControlClass> LApplication::GetStockControlClasses() const
{
    // Without the qualifier the name would find this method, which would call itself without end.
    return Kio::GetStockControlClasses();
}

RCPtr<LBitmap> LApplication::LoadIcon() const
{
    // The resources "folder" is a prefix and not a directory, so no slash comes between.
    return LBitmap::LoadImageFile(GetFolder(FolderId::Resources) + L"Icon.png");
}

// Message boxes

void LApplication::ShowBox(const String& textKey, const String& captionKey, std::uint32_t type)
{
    if (const String text = GetString(textKey); !text.IsEmpty())
        ShowMessageBox(text, GetString(captionKey), type);
}

void LApplication::ShowErrorBox(const String& textKey, const String& captionKey)
{
    // A failure is shown even when its text is missing.
    ShowMessageBox(GetString(textKey), GetString(captionKey), MessageBoxType::kIconError);
}

// Folders and settings

String LApplication::GetFolder(FolderId id) const
{
    // Ids after Documents, up to 6, become Documents before the switch; without that they would
    // end at the throw.
    switch (id > FolderId::Documents && id <= kLastDocumentsId ? FolderId::Documents : id) {
    case FolderId::Program:
        return File::FromPath(Platform::ProgramFolder());
    case FolderId::Resources:
        return LControlFactory::kResourcePrefix;
    case FolderId::ApplicationData:
        return MakeProductFolder(Platform::UserDataFolder());
    case FolderId::UserData:
        return MakeProductFolder(Platform::UserConfigFolder());
    case FolderId::Documents:
        return File::FromPath(Platform::UserDocumentsFolder());
    }
    ThrowOutOfRange("Unknown Path ID.");
}

String LApplication::MakeProductFolder(const std::filesystem::path& base) const
{
    // An empty base must stop here, or the path would start with a slash and lie at the root of
    // the file system.
    if (base.empty())
        return {};
    // Each name goes through MakeValidFileName by itself, which keeps the separators between them
    // out of it.
    const String folder = File::FromPath(base) + L'/' + File::MakeValidFileName(GetCompanyName()) + L'/' +
                          File::MakeValidFileName(GetProductName());
    File::CreateDirectories(folder);
    return folder;
}

IniFileHandle LApplication::GetSettingsFile(SettingsFileKind kind)
{
    switch (kind) {
    case SettingsFileKind::Application:
        return OpenSettingsFile(mAppSettingsFile, FolderId::ApplicationData, L"AppSettings.ini");
    case SettingsFileKind::User:
        return OpenSettingsFile(mUserSettingsFile, FolderId::UserData, L"UserSettings.ini");
    }
    // Zero is also what both handles hold before their file is open.
    return 0;
}

// The handle is a reference to one of the two members, so a file opened once is reused by later
// calls. As long as it stays zero, each call tries again.
IniFileHandle LApplication::OpenSettingsFile(IniFileHandle& handle, FolderId folderId, const String& name)
{
    if (handle != 0)
        return handle;
    // The editor works without its settings, so a failure only leaves the defaults in force.
    if (const String folder = GetFolder(folderId); !folder.IsEmpty())
        GetSettings().OpenIniFile(folder + L'/' + name, GetProductName(), GetVersionTag(), handle);
    return handle;
}

String LApplication::GetUserSetting(const String& key)
{
    String value;
    GetSettings().GetIniValueStr(GetSettingsFile(SettingsFileKind::User), key, {}, value);
    return value;
}

void LApplication::SetUserSetting(const String& key, const String& value)
{
    GetSettings().SetIniValueStr(GetSettingsFile(SettingsFileKind::User), key, value);
}

// Names

String LApplication::GetCompanyName() const
{
    return Version::GetCompanyName();
}

String LApplication::GetProductName() const
{
    // The name is also part of the settings path, so changing it makes the editor look for its
    // settings in another folder.
    return Version::GetProductName();
}

String LApplication::GetProductVersion() const
{
    return Version::GetProductVersion();
}

String LApplication::GetVersionTag() const
{
    // Version "1.2.3" becomes "1_2_3".
    return GetProductVersion().ReplaceAny(L".", L'_');
}
