/*
 * Lets tests watch and steer the hooks of a control. Public fields of a probe decide what its
 * hooks answer, and the input, drags and notifications it takes go into one log, in order, which
 * TakeLog() hands over and empties. The fixture registers the class, builds skin entries for it
 * and finds the probes by path. Probes are counted as they come and go, so the fixture can check
 * that closing the application has destroyed them.
 */
#pragma once

#include "support/ui/UiTest.h"

namespace Testing {

// Box() writes this as the class of a control, so it must equal the name that ProbeTest registers.
inline constexpr const char* kProbe = "Test.Probe";

/// A control that keeps a log of what its hooks are told, and does in them what a test asks for.
class Probe : public Kio::LControl {
public:
    using Log = std::vector<std::string>;

    Probe(Kio::LControl* parent, const Kio::String& name) : LControl(parent, name) { ++liveCount; }
    ~Probe() override { --liveCount; }

    Log TakeLog() { return std::exchange(mLog, {}); }

    /// Logs the notification whenever `sender` sends it, or without one whenever it is handed to this control.
    void Listen(LNotificationDistributor* sender, Kio::NotificationId id)
    {
        if (sender)
            mHandlers.AddHandler(&Probe::OnNotification, sender, id);
        else
            mHandlers.RegisterHandler(&Probe::OnNotification, id);
    }

    bool CanReleaseFocus() override { return releasesFocus; }
    Kio::LRect GetScrollLimits() const override { return scrollLimits; }

    // Shared by all probes of the process, so one that is left over also upsets the count for
    // later tests.
    static inline int liveCount = 0;

    std::function<void(const Kio::LConditionsParam&)> onConditions;
    std::optional<Kio::LRect> dragLimits;
    Kio::LRect scrollLimits{0, 0, 10000, 10000};
    Kio::DragEdges autoScrollEdges = 0;
    Kio::KeyCode takenKey;
    bool releasesFocus = true;
    bool takesWheel = false;
    bool acceptsDrops = false;
    int idleCount = 0;

private:
    void OnConditionsChanged(const Kio::LConditionsParam& change) override
    {
        if (onConditions)
            onConditions(change);
    }

    void OnNotification(const Kio::RCPtr<Kio::LNotification>& notification)
    {
        mLog.push_back(Kio::String(notification->GetId().GetName()).ToUtf8());
    }

    // Answers for all the input hooks. Input that is refused leaves no entry, so the log holds
    // just what this control handled.
    Kio::InputResult Take(bool takes, const char* what)
    {
        if (!takes)
            return Kio::InputResult::NotHandled;
        mLog.emplace_back(what);
        return Kio::InputResult::Handled;
    }

    Kio::InputResult HandleKey(Kio::LKeyParam& key) override { return Take(key.code == takenKey, "key"); }
    Kio::InputResult HandleMouseWheel(const Kio::LMouseWheelParam&) override { return Take(takesWheel, "wheel"); }
    Kio::InputResult HandleMouseHWheel(const Kio::LMouseWheelParam&) override { return Take(takesWheel, "side wheel"); }

    void OnIdle() override { ++idleCount; }
    // Without `dragLimits` the limits of the caller are written back unchanged.
    void GetDragLimits(Kio::LRect& limits) const override { limits = dragLimits.value_or(limits); }
    bool AcceptsDrop(const LControl&) const override { return acceptsDrops; }
    Kio::DragEdges GetAutoScrollEdges(const LControl&) const override { return autoScrollEdges; }
    void OnDragEnter(LControl&) override { mLog.emplace_back("enter"); }
    void OnDragLeave(LControl&) override { mLog.emplace_back("leave"); }

    Kio::Result OnDrop(LControl& dragged) override
    {
        mLog.push_back("drop " + dragged.GetName().ToUtf8());
        return Kio::S_OK;
    }

    Log mLog;
    Kio::LNotificationHandler<Probe> mHandlers{*this};
};

/// A test of what all controls have in common. It fails when a probe outlives the application.
class ProbeTest : public UiTest {
protected:
    // Meant for the `attributes` of Box(), which go into the skin as they are written.
    static constexpr const char* kFloating = R"(ClipToParent="False")";

    ProbeTest() { Register<Probe>(L"Test.Probe"); }

    ~ProbeTest() override
    {
        // The base destructor runs only after this body, so the application has to be closed here
        // for its controls to be gone before they are counted.
        CloseApplication();
        EXPECT_EQ(Probe::liveCount, 0);
    }

    // `looks` names a look list, here one of the standard colours. Calls can be nested through
    // `children` to describe a whole tree.
    static SkinControl Box(std::string name, const Kio::LIntRect& rect = {0, 0, 20, 20},
                           std::vector<SkinControl> children = {}, std::string attributes = {},
                           std::string looks = "White")
    {
        return {kProbe, std::move(name), rect, std::move(looks), std::move(children), std::move(attributes)};
    }

    Probe& At(std::string_view path) { return Find<Probe>(path); }

    /// Presses Tab several times, and tells where the focus was after each.
    std::vector<std::string> Tab(int times, Kio::Modifiers modifiers = Kio::ModifierState::kNone)
    {
        std::vector<std::string> stops;
        for (; times > 0; --times) {
            Key(Kio::VirtualKey::Tab, modifiers);
            stops.push_back(FocusPath());
        }
        return stops;
    }
};

} // namespace Testing
