#include "RealEditor.h"
#include "platform/graphics/Png.h"
#include "support/midi/JackServer.h"

namespace Testing {
namespace {

using Kio::VirtualKey;

/// Both skins on a real display, each with its popups open. The parameter is the magnification. Every picture is
/// kept in the folder "screenshots" beside the test program's output, for a person to look at.
class ProgramLookTest : public testing::TestWithParam<int> {
protected:
    ProgramLookTest() { HideSoundSystems(); }

    void Keep(const std::string& name, const Platform::Image& picture) const
    {
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        const int skin = GetParam() == 1 ? 1 : 0;
        EXPECT_TRUE(Platform::SavePng(picture, folder / ("skin" + std::to_string(skin) + '-' + name + ".png")));
    }

    /// Waits until the window shows what the twin does, and keeps the picture.
    void ExpectAsTwinAndKeep(const std::string& name)
    {
        EXPECT_TRUE(editor.ShowsAsTwin(name));
        Keep(name, editor.Screenshot());
    }

    RealEditor editor{GetParam()};
};

TEST_P(ProgramLookTest, WindowListMenuTooltipAndAboutAreDrawnAsInTheSkin)
{
    editor.Start();
    EXPECT_EQ(editor.Screenshot().Width(), 1200 * GetParam());
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));
    Keep("window", editor.Screenshot());

    editor.ClickWithTwin(GetWidget("/keybedSound").GetControlPath());
    ExpectAsTwinAndKeep("list");
    editor.Key("Escape");
    editor.twin.Key(VirtualKey::Escape);

    editor.OpenMenu("File", {"Send Favorite"});
    ExpectAsTwinAndKeep("menu");
    // A menu of the bar closes by its title.
    editor.OpenMenu("File", {});

    editor.HoverUntilTooltip("viewDevice/favoriteBankPanel/fav3/sendButton");
    ExpectAsTwinAndKeep("tooltip");

    std::optional<Platform::Image> twinAbout;
    editor.twin.Schedule([&] {
        twinAbout = editor.twin.Paint().Copy(editor.twin.Paint().Bounds());
        editor.twin.Click("buttonOK");
    });
    editor.twin.ChooseFromMenu(L"Help", {L"About"});
    ASSERT_TRUE(twinAbout);
    editor.ChooseFromMenu("Help", {"About"});
    const VirtualDesktop::WindowId about = editor.desktop.WaitForFocus("About");
    editor.MovePointerAway();
    EXPECT_TRUE(WaitUntil([&] { return !FindDifference(editor.desktop.Screenshot(about), *twinAbout); }));
    Keep("about", editor.desktop.Screenshot(about));
    editor.Key("Return");
    editor.desktop.WaitForFocus(RealEditor::kTitle);
}

INSTANTIATE_TEST_SUITE_P(BothSkins, ProgramLookTest, testing::Values(1, 2));

} // namespace
} // namespace Testing
