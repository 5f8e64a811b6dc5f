/*
 * Brings up a small application from two XML texts and a desktop that the test supplies. A control
 * factory is loaded first and handed to the framework's base class, then OpenMainWindow() takes
 * the program from startup to a visible window. Loading and startup failures become exceptions, so
 * a test stops where the trouble began.
 */
#include "support/ui/TestApplication.h"

#include "kioframework/application/OSWindow.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/CreateControl.h"
#include "kioframework/files/File.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "support/system/TemporaryFolder.h"

namespace Testing {

using namespace Kio;

namespace {

// Used both to load the texts and as the locale of the application, so the two have to agree.
// StringsXml() writes the same number as LCID.
constexpr std::int32_t kEnglish = 9;

RCPtr<LControlFactory> LoadFactory(const std::string& skinXml, const std::string& stringsXml)
{
    RCPtr<LControlFactory> factory = MakeRC<LControlFactory>(L"Test");
    // The skins are loaded only if the strings were, so the parse error belongs to the document
    // that failed first.
    if (Failed(factory->LoadStringTablesFromText(stringsXml, ReadFile(FRAMEWORK_STRINGS_FILE), kEnglish)) ||
        Failed(factory->LoadSkinsFromText(skinXml))) {
        const ParseError& error = factory->GetLastParseError();
        throw std::invalid_argument("Line " + std::to_string(error.line) + ": " + error.text.ToUtf8());
    }
    return factory;
}

} // namespace

// The base class needs both the factory and its string table, so loading has to be done before the
// other constructor starts.
TestApplication::TestApplication(Platform::Desktop& desktop, const std::string& skinXml, const std::string& stringsXml,
                                 std::vector<ControlClass> classes)
    : TestApplication(desktop, LoadFactory(skinXml, stringsXml), std::move(classes))
{
}

TestApplication::TestApplication(Platform::Desktop& desktop, const RCPtr<LControlFactory>& factory,
                                 std::vector<ControlClass> classes)
    : LApplicationBase(desktop, factory, factory->GetFrameworkStringTable(), L"test"), mClasses(std::move(classes))
{
    // Growing the vector can invalidate spans from GetStockControlClasses(), so the list is
    // completed here and not changed later.
    mClasses.push_back({L"Test.Control", &CreateControlOf<LControl>});
}

void TestApplication::OpenMainWindow()
{
    // The first failure throws, so the window is not shown unless its main control has loaded.
    ThrowIfFailed(RunApplicationStartup());
    ThrowIfFailed(CreateMainWindow(GetRendererKind()));
    ThrowIfFailed(GetMainRootWindow()->LoadMainControl(GetMainControlName()));
    GetMainWindow()->Show(true);
}

Result TestApplication::OnInstanceText(const String& commandLine)
{
    instanceTexts.push_back(commandLine);
    return S_OK;
}

IniFileHandle TestApplication::GetSettingsFile(SettingsFileKind kind)
{
    if (kind != SettingsFileKind::User || settingsFile.empty())
        return 0;
    // Opened on first use and kept; 0 means not opened yet. A later change of `settingsFile`
    // therefore has no effect once this has succeeded.
    if (mSettings == 0)
        ThrowIfFailed(
            GetSettings().OpenIniFile(File::FromPath(settingsFile), GetProductName(), GetVersionTag(), mSettings));
    return mSettings;
}

std::int32_t TestApplication::GetLocaleId() const
{
    return kEnglish;
}

RCPtr<LBitmap> TestApplication::LoadIcon() const
{
    return MakeRC<LBitmap>(Platform::Image(16, 16));
}

} // namespace Testing
