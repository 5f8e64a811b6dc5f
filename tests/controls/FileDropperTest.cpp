/*
 * Presses and drags a token that lies inside a parent box, and checks where it is drawn, who
 * receives it and where the focus goes.
 */
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

// Accepts whatever is dragged onto it and keeps the name, so a test can tell that the drop
// arrived.
class Bin : public LControl {
public:
    using LControl::LControl;

    String dropped;

protected:
    bool AcceptsDrop(const LControl& /*dragged*/) const override { return true; }

    Result OnDrop(LControl& dragged) override
    {
        dropped = dragged.GetName();
        return S_OK;
    }
};

class FileDropperTest : public ControlsTest {
protected:
    FileDropperTest()
    {
        Register<Bin>(L"Test.Bin");
        const SkinControl token{"Framework.FileDropper", "token", {10, 10, 20, 20}, "Red", {}, R"(IsVisible="False")"};
        Open({{.name = "box", .rect = {0, 0, 50, 50}, .children = {token}}, {"Test.Bin", "bin", {100, 100, 50, 50}}});
    }
};

TEST_F(FileDropperTest, TokenIsCarriedOutOfItsParentDroppedAndGone)
{
    Press("box/token");
    Move({120, 130});
    // The press was at the token's centre, (20, 20). Moving by (100, 110) takes its corner from
    // (10, 10) to (110, 120), well outside the parent.
    EXPECT_EQ(Find("box/token").GetAbsolutePosition(), (LPoint{110, 120}));
    EXPECT_EQ(Pixel({120, 130}), Color::kRed);
    Release();
    EXPECT_EQ(Find<Bin>("bin").dropped, L"token");
    EXPECT_EQ(TryFind("box/token"), nullptr);
    EXPECT_TRUE(DirtyRepaintMatchesFull());
}

TEST_F(FileDropperTest, ClickLeavesTheTokenThereAndUnfocused)
{
    Click("box/token");
    EXPECT_EQ(Pixel("box/token"), Color::kRed);
    // The token never takes the focus, so its parent gets it.
    EXPECT_EQ(FocusPath(), "box");
}

} // namespace
} // namespace Testing
