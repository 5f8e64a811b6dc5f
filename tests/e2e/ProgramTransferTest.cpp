/*
 * Moves favorites between the running program and a simulated controller, and checks that every
 * byte arrives in the right slot. Incoming favorites are read from the controller first, then
 * received by a click and compared through the twin. Outgoing ones are checked against the
 * controller's log, which TakeStore parses. Each transfer ends in a box that must be confirmed
 * before the next click, and Expect does both steps.
 */
#include "RealEditor.h"
#include "support/editor/FavoriteFiles.h"
#include "support/midi/SimulatedController.h"

namespace Testing {
namespace {

// Favorites are numbered from 1 to 8; slot 0 is the RAM, which the tests only send to.
constexpr int kSlots = 8;

/// The program and the simulated controller. Suites named Wired run once more over the USB test device.
class ProgramTransferTest : public testing::Test {
protected:
    // A transfer that ends in another box never brings up this caption, so the wait in ConfirmBox
    // throws and the test fails.
    void Receive(int slot) { Expect(GetBankButtonPath(slot, "/recButton"), "Retrieve Favorite"); }
    void Send(int slot) { Expect(GetBankButtonPath(slot, "/sendButton"), "Send Success"); }

    /// Clicks and confirms the box.
    void Expect(const std::string& button, const std::string& box)
    {
        editor.Click(button);
        editor.ConfirmBox(box);
    }

    /// What the next send stored, and where.
    std::pair<int, Bytes> TakeStore()
    {
        // The text handed back begins with the slot number, followed by a colon and the values in
        // hexadecimal: "5: 7f 7f" becomes slot 5 with the bytes 127 and 127.
        const std::string line = controller.WaitForLog("stored ");
        const std::size_t colon = line.find(':');
        Bytes values;
        std::istringstream stream(line.substr(colon + 1));
        for (int value = 0; stream >> std::hex >> value;)
            values.push_back(static_cast<std::uint8_t>(value));
        return {std::stoi(line.substr(0, colon)), values};
    }

    // Declared before the editor, so it is destroyed after it and the program can still reach its
    // controller while it closes.
    SimulatedController controller;
    RealEditor editor;
};

TEST_F(ProgramTransferTest, EveryButtonAndMenuItemTransfersItsOwnSlot)
{
    editor.Start();
    // Slot 0 gives "Ram" and slot 3 gives "Favorite 3", the texts by which the menu items are
    // found.
    const auto menuName = [](int slot) { return slot == 0 ? std::string("Ram") : "Favorite " + std::to_string(slot); };
    const std::function<void(int)> receives[] = {
        [&](int slot) { Receive(slot); },
        [&](int slot) {
            editor.ChooseFromMenu("File", {"Get Favorite", menuName(slot)});
            editor.ConfirmBox("Retrieve Favorite");
        },
    };
    const std::function<void(int)> sends[] = {
        [&](int slot) { Send(slot); },
        [&](int slot) {
            editor.ChooseFromMenu("File", {"Send Favorite", menuName(slot)});
            editor.ConfirmBox("Send Success");
        },
    };

    // Each favorite comes in, and goes out to the slot before it, which has been received already.
    for (int way = 0; way < 2; ++way) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            // Read afresh on each turn, because the sends of the first round have changed what the
            // slots hold: slot 1 then has the former favorite 2.
            const Bytes favorite = controller.GetFavorite(slot);
            receives[way](slot);
            EXPECT_TRUE(editor.Shows(favorite)) << slot;
            sends[way](slot - 1);
            EXPECT_EQ(TakeStore(), std::pair(slot - 1, favorite)) << slot;
        }
        // The loop sends only to slots 0 to 7, so the last slot needs a send of its own.
        sends[way](kSlots);
        // Taken in a statement of its own, since the order in which the arguments of a comparison
        // are evaluated is not fixed, and the controller should be asked only after the store.
        const std::pair<int, Bytes> store = TakeStore();
        EXPECT_EQ(store, std::pair(kSlots, controller.GetFavorite(kSlots)));
    }
}

TEST_F(ProgramTransferTest, ValuesThatNoWidgetCanShowTravelWhole)
{
    WriteFavoriteFile(editor.home / "highest.quillet", kHighestValues);
    editor.Start();
    editor.OpenFile(editor.home / "highest.quillet");
    Send(5);
    EXPECT_EQ(TakeStore(), std::pair(5, kHighestValues));

    const Bytes fourth = controller.GetFavorite(4);
    // Puts other values in the window first, so that receiving slot 5 must really bring the
    // highest values back.
    Receive(4);
    EXPECT_TRUE(editor.Shows(fourth));
    Receive(5);
    EXPECT_TRUE(editor.Shows(kHighestValues));
    editor.SaveFile(editor.home / "received.quillet");
    ASSERT_TRUE(WaitUntil([&] { return exists(editor.home / "received.quillet"); }));
    EXPECT_EQ(ReadFavoriteFile(editor.home / "received.quillet"), kHighestValues);
    Send(0);
    EXPECT_EQ(TakeStore(), std::pair(0, kHighestValues));
}

TEST_F(ProgramTransferTest, ReceivedFavoriteIsOnTheScreenBehindItsBox)
{
    editor.Start();
    const Bytes favorite = controller.GetFavorite(4);
    // Receive would confirm the box at once; here it has to stay open while the picture is
    // examined.
    editor.Click(GetBankButtonPath(4, "/recButton"));
    const Platform::PixelRect window = editor.desktop.GetClientArea(editor.GetWindow());
    const Platform::PixelRect box = editor.desktop.GetClientArea(editor.desktop.WaitForFocus("Retrieve Favorite"));
    // With room for the frame that the window manager puts around it.
    constexpr int kFrame = 50;
    // Converts the box from screen to window coordinates and widens it on each side. A box at x
    // 500 over a window at x 200 gives 500 - 200 - 50 = 250, and the width grows by 100.
    const Platform::PixelRect covered{box.x - window.x - kFrame, box.y - window.y - kFrame, box.width + 2 * kFrame,
                                      box.height + 2 * kFrame};

    // A number that changes, where the box leaves it in view. The twin shows what the window should.
    editor.twin.Receive(favorite);
    const auto areaOf = [&](const Widget& widget) {
        const Kio::LControl& control = editor.twin.Find(widget.GetControlPath());
        const Kio::LIntPoint corner = control.GetAbsolutePosition().Round();
        const Kio::LIntPoint size = control.GetSize().Round();
        return Platform::PixelRect{corner.x, corner.y, size.x, size.y};
    };
    const auto visible = [&](const Widget& widget) {
        // A widget whose value is the same in both favorites would look right even if the window
        // had not been repainted, so only a changed number counts.
        return widget.kind == Widget::Kind::Number &&
               widget.ValueIn(favorite) != widget.ValueIn(GetFactoryFavorite()) &&
               editor.twin.Find(widget.GetControlPath()).IsVisible(true) &&
               areaOf(widget).Intersection(covered).IsEmpty();
    };
    const auto widget = std::ranges::find_if(GetWidgets(), visible);
    ASSERT_NE(widget, GetWidgets().end());
    const Platform::PixelRect area = areaOf(*widget);

    const Platform::Image expected = editor.twin.Paint().Copy(area);
    // Only this area is compared, because the twin shows no box and the whole pictures need not
    // agree.
    EXPECT_TRUE(WaitUntil([&] { return !FindDifference(editor.Screenshot().Copy(area), expected); })) << widget->path;
    editor.ConfirmBox("Retrieve Favorite");
}

TEST_F(ProgramTransferTest, SilentControllerGivesItsBoxAndChangesNothing)
{
    editor.Start();
    // Set after the start, so that only the retrieval meets the silence.
    controller.Answer("never");
    Expect(GetBankButtonPath(3, "/recButton"), "Retrieve Favorite Error");
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));
}

using WiredProgramTest = ProgramTransferTest;

TEST_F(WiredProgramTest, WindowReceivesAndSendsAlsoAfterThePlugComesBack)
{
    const auto receiveAndSend = [&](int from, int to) {
        const Bytes favorite = controller.GetFavorite(from);
        Receive(from);
        EXPECT_TRUE(editor.Shows(favorite));
        Send(to);
        EXPECT_EQ(TakeStore(), std::pair(to, favorite));
        return favorite;
    };
    editor.Start();
    const Bytes second = receiveAndSend(2, 6);

    controller.Unplug();
    Expect(GetBankButtonPath(3, "/recButton"), "Retrieve Favorite Error");
    Expect(GetBankButtonPath(3, "/sendButton"), "Send Favorite Error");
    EXPECT_TRUE(editor.Shows(second));

    // The same program goes on running, so it has to find the controller again without a restart.
    controller.PlugIn();
    receiveAndSend(3, 0);
}

} // namespace
} // namespace Testing
