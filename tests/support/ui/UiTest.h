#pragma once

#include "kioframework/controlbase/CreateControl.h"
#include "support/ui/NotificationRecorder.h"
#include "support/ui/TestApplication.h"
#include "support/ui/TestSkin.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>

namespace Testing {

/// A test of controls in a window that needs no display:
///
///     TEST_F(ButtonTest, ClickIsAnnounced)
///     {
///         Open({{"Framework.Button", "ok", {10, 10, 60, 20}, "States"}});
///         NotificationRecorder clicks(Find("ok"), {NID_LEFT_CLICK});
///         Click("ok");
///         EXPECT_EQ(clicks.Count(), 1);
///         EXPECT_EQ(Pixel("ok"), StateColor(LookIndex::kHover + LookIndex::kFocusedOffset));
///     }
///
/// See UiDriver for the actions and TestSkin.h for skins. A test of the stock controls derives from ControlsTest.
class UiTest : public testing::Test, public UiDriver {
public:
    static constexpr int kWindowWidth = 400;
    static constexpr int kWindowHeight = 300;

    ~UiTest() override;

    /// Makes a class of the test's own known to the skins that are opened from now on.
    template <class T>
    void Register(const wchar_t* className)
    {
        classes.push_back({className, &Kio::CreateControlOf<T>});
    }

    /// A gray main control of the standard size, a plain LControl, that holds these controls.
    static SkinControl MainControl(std::vector<SkinControl> children = {});

    /// Opens a window of MainControl(children). `others` are further top-level controls: "toolTip", dialogs, ...
    void Open(std::vector<SkinControl> children, const StringTables& strings = {}, const Skin& others = {});
    /// Opens the "mainControl" of a whole document, in an active window that has painted.
    void OpenXml(const std::string& skinXml, const std::string& stringsXml = StringsXml({}));
    /// Only makes the application, in place of any before it, for tests of its start.
    TestApplication& MakeApplication(const std::string& skinXml, const std::string& stringsXml = StringsXml({}));
    void CloseApplication();

    TestApplication& App() const;

    std::vector<Kio::ControlClass> classes;
    /// What Open passes to SkinXml.
    std::string definitions;

private:
    Kio::RCPtr<TestApplication> mApp;
};

} // namespace Testing
