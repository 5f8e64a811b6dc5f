#include "engine/MidiManager.h"
#include "engine/PresetManager.h"
#include "model/EngineFixture.h"
#include "support/midi/SimulatedController.h"
#include "support/system/TemporaryFolder.h"

#include <future>

namespace Kio {
namespace {

using namespace Testing;
using MidiManagerTransferResult::kFailed;
using MidiManagerTransferResult::kNoReply;

/// Transfers with the simulator, over JACK and over the USB device alike.
class WiredTransferTest : public EngineFixture {
protected:
    WiredTransferTest()
    {
        StartEngine();
        SetFavorite(edited);
    }

    const Bytes edited = CountingFrom(0x40);
    SimulatedController controller;
    const RCPtr<LMidiManager> manager = LMidiManager::Create();
};

TEST_F(WiredTransferTest, EachSlotKeepsItsValuesThroughSendReceiveSaveAndLoad)
{
    const auto valuesFor = [](std::uint8_t slot) { return CountingFrom(slot * 15); };
    for (std::uint8_t slot = 0; slot <= LMidiManager::kLastSlot; ++slot) {
        SetFavorite(valuesFor(slot));
        ASSERT_EQ(manager->SendPresetToMidiDevice(slot), 79);
        ASSERT_EQ(controller.WaitForStore(slot), valuesFor(slot));
    }

    const TemporaryFolder folder;
    const String file((folder / "Favorite.quillet").string());
    const auto files = LPresetManager::Create();
    for (std::uint8_t slot = 0; slot <= LMidiManager::kLastSlot; ++slot) {
        ASSERT_EQ(manager->GetPresetFromMidiDevice(slot), S_OK);
        ASSERT_EQ(GetFavorite(), valuesFor(slot));

        ASSERT_EQ(files->SavePresetFile(file), S_OK);
        SetFavorite(edited);
        ASSERT_EQ(files->LoadPresetFile(file), PresetFileLoadResult::Loaded);
        ASSERT_EQ(GetFavorite(), valuesFor(slot));
    }
}

TEST_F(WiredTransferTest, MissingOrWrongReplyChangesNoValue)
{
    for (const char* manner : {"never", "short", "long", "garbled"}) {
        controller.Answer(manner);
        EXPECT_EQ(manager->GetPresetFromMidiDevice(3), kNoReply) << manner;
        EXPECT_EQ(GetFavorite(), edited) << manner;
    }
}

TEST_F(WiredTransferTest, UntidyReplyIsStillApplied)
{
    // The doubled reply comes last: the USB device may keep its second half for whoever asks next.
    const std::pair<const char*, int> cases[] = {{"noisily", 3}, {"other-slot", 4}, {"twice", 3}};
    for (const auto& [manner, appliedSlot] : cases) {
        controller.Answer(manner);
        EXPECT_EQ(manager->GetPresetFromMidiDevice(3), S_OK) << manner;
        EXPECT_EQ(GetFavorite(), controller.GetFavorite(appliedSlot)) << manner;
    }
}

TEST_F(WiredTransferTest, LateReplyChangesNeitherTheEditorNorTheNextSend)
{
    controller.Answer("late");
    EXPECT_EQ(manager->GetPresetFromMidiDevice(2), kNoReply);
    controller.WaitForLog("answered 2");

    ASSERT_EQ(manager->SendPresetToMidiDevice(5), 79);
    EXPECT_EQ(controller.WaitForStore(5), edited);
    EXPECT_EQ(GetFavorite(), edited);
}

TEST_F(WiredTransferTest, UnpluggingDuringTheWaitFailsTransfersUntilTheControllerIsBack)
{
    controller.Answer("never");
    auto receive = std::async(std::launch::async, [&] { return manager->GetPresetFromMidiDevice(6); });
    controller.WaitForLog("requested 6");
    controller.Unplug();
    EXPECT_EQ(receive.get(), kNoReply);

    EXPECT_EQ(manager->GetPresetFromMidiDevice(6), kFailed);
    EXPECT_EQ(manager->SendPresetToMidiDevice(6), kFailed);
    EXPECT_EQ(GetFavorite(), edited);

    controller.PlugIn();
    EXPECT_EQ(manager->GetPresetFromMidiDevice(6), S_OK);
    EXPECT_EQ(GetFavorite(), controller.GetFavorite(6));
}

} // namespace
} // namespace Kio
