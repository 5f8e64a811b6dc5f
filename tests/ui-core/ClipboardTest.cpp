#include "kioframework/system/Clipboard.h"

#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/utilities/storage/Holder.h"
#include "support/ui/UiTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

/// Can do every edit but Delete.
class LEditRecorder : public LControl {
public:
    using LControl::LControl;

    bool CanPerformEdit() const override { return true; }
    bool IsEditEnabled(EditKind kind) override { return kind != EditKind::Delete; }
    Result PerformEdit(EditKind kind) override
    {
        edits.push_back(kind);
        return S_OK;
    }

    std::vector<EditKind> edits;
};

class ClipboardTest : public UiTest {
protected:
    ClipboardTest()
    {
        Register<LEditRecorder>(L"Editor");
        Open({{"Editor", "editor", {0, 0, 50, 50}, "White", {{kPlainControl, "inner", {0, 0, 20, 20}}}},
              {kPlainControl, "plain", {60, 0, 50, 50}}});
    }

    LClipboard& Clipboard() { return App().GetClipboard(); }

    void RequestEveryEdit()
    {
        for (const NotificationId id : {NID_EDIT_CUT_REQ, NID_EDIT_COPY_REQ, NID_EDIT_PASTE_REQ, NID_EDIT_DELETE_REQ})
            LNotificationCenterManager::GetDefaultCenter()->Distribute(id);
    }
};

TEST_F(ClipboardTest, OwnContentIsHandedBackAsTheSameObject)
{
    const RCPtr<LRefCountedObject> text = MakeStringable(L"Grüße");
    Clipboard().SetText(MakeStringable(L"replaced"));
    EXPECT_EQ(Clipboard().SetText(text), S_OK);
    EXPECT_EQ(Clipboard().GetText(), text);
    EXPECT_EQ(desktop.clipboard.text, "Grüße");

    const auto object = MakeRC<LRefCountedObject>();
    EXPECT_EQ(Clipboard().SetText(object), S_OK);
    EXPECT_EQ(Clipboard().GetText(), object);
    EXPECT_EQ(Clipboard().GetString(), std::nullopt);
    EXPECT_EQ(desktop.clipboard.text, std::nullopt);
    EXPECT_EQ(desktop.clipboard.readCount, 0);

    desktop.clipboard.CopyElsewhere(std::nullopt);
    EXPECT_EQ(object->GetRefCount(), 1) << "It is let go as soon as another program takes over";
    EXPECT_EQ(Clipboard().GetText(), nullptr);
}

TEST_F(ClipboardTest, TextOfAnotherProgramIsReadOnceForEachChange)
{
    for (const char* text : {"one", "two"}) {
        desktop.clipboard.CopyElsewhere(text);
        EXPECT_EQ(Clipboard().GetString(), String(text));
        EXPECT_EQ(Clipboard().GetText(), Clipboard().GetText());
    }
    EXPECT_EQ(desktop.clipboard.readCount, 2);
}

TEST_F(ClipboardTest, SystemClipboardIsLeftAloneByNothingAndByAFailedWrite)
{
    desktop.clipboard.CopyElsewhere("theirs");
    EXPECT_EQ(Clipboard().SetText(nullptr), S_OK);
    desktop.clipboard.refusesWrites = true;
    EXPECT_EQ(Clipboard().SetText(MakeStringable(L"ours")), E_FAIL);
    EXPECT_EQ(desktop.clipboard.text, "theirs");

    desktop.clipboard.refusesWrites = false;
    EXPECT_EQ(Clipboard().SetText(MakeStringable(L"ours")), S_OK);
    CloseApplication();
    desktop.clipboard.CopyElsewhere("after the end");
}

TEST_F(ClipboardTest, EditRequestsGoToTheEditTargetOfTheActiveWindowsFocus)
{
    ASSERT_EQ(FocusPath(), "editor/inner");
    EXPECT_TRUE(CanEditFocusedControl(EditKind::Paste));
    EXPECT_FALSE(CanEditFocusedControl(EditKind::Delete));
    RequestEveryEdit();

    Deactivate();
    RequestEveryEdit();
    Click("plain");
    RequestEveryEdit();
    EXPECT_EQ(EditFocusedControl(EditKind::Copy), S_FALSE);
    EXPECT_THAT(Find<LEditRecorder>("editor").edits, ElementsAre(EditKind::Cut, EditKind::Copy, EditKind::Paste));
}

} // namespace
} // namespace Testing
