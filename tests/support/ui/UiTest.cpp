/*
 * Builds a skin and its texts, runs an application with them on the fake desktop and shuts it down
 * again; Open leads through OpenXml to MakeApplication, which first closes any application before
 * it.
 */
#include "support/ui/UiTest.h"

namespace Testing {

UiTest::~UiTest()
{
    CloseApplication();
}

SkinControl UiTest::MainControl(std::vector<SkinControl> children)
{
    // Away from the screen's origin, so that window and screen coordinates cannot be mixed up unnoticed.
    return {kPlainControl, "mainControl", {100, 50, kWindowWidth, kWindowHeight}, "Gray", std::move(children)};
}

void UiTest::Open(std::vector<SkinControl> children, const StringTables& strings, const Skin& others)
{
    Skin skin{MainControl(std::move(children))};
    skin.insert(skin.end(), others.begin(), others.end());
    OpenXml(SkinXml({skin}, definitions), StringsXml(strings));
}

void UiTest::OpenXml(const std::string& skinXml, const std::string& stringsXml)
{
    MakeApplication(skinXml, stringsXml).OpenMainWindow();
    Idle();
}

TestApplication& UiTest::MakeApplication(const std::string& skinXml, const std::string& stringsXml)
{
    CloseApplication();
    mApp = Kio::MakeRC<TestApplication>(desktop, skinXml, stringsXml, classes);
    return *mApp;
}

// The application is taken out of mApp before its shutdown, and the local pointer keeps it alive
// until that is done. Without an application nothing happens, so a test may call this before the
// destructor does.
void UiTest::CloseApplication()
{
    if (const Kio::RCPtr<TestApplication> app = std::move(mApp))
        app->RunApplicationShutdown();
}

TestApplication& UiTest::App() const
{
    if (!mApp)
        throw std::logic_error("No application is running");
    return *mApp;
}

} // namespace Testing
