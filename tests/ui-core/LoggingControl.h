/*
 * Provides a control for tests that records the input it receives as lines of text. Most overrides
 * write their line first and then pass the event to LControl, so that anything the base class
 * triggers is logged after its cause. The log is shared by all instances, and TakeLog returns and
 * empties it; a test should therefore take it once before the steps it wants to check.
 */
#pragma once

#include "support/ui/UiTest.h"

#include <sstream>

namespace Testing {

/// A control that writes down the input that its root window hands it, as "name what details".
class LLoggingControl : public Kio::LControl {
public:
    using LControl::LControl;

    /// What all such controls have written since the last call.
    static std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

    // Decides whether the wheel input stops at this control or is reported as not handled; it is
    // logged either way.
    bool handlesWheel = false;
    std::function<void()> onDraw;

    Kio::InputResult OnMouseEnter() override
    {
        Write("enter");
        return LControl::OnMouseEnter();
    }

    Kio::InputResult OnMouseLeave() override
    {
        Write("leave");
        return LControl::OnMouseLeave();
    }

    Kio::InputResult OnMouseMove(const Kio::RCPtr<Kio::LPointWithModifiersParam>& move) override
    {
        Write("move ", move->point.x, ',', move->point.y);
        return LControl::OnMouseMove(move);
    }

    Kio::InputResult OnMouseDown(const Kio::RCPtr<Kio::LMouseButtonParam>& press) override
    {
        Write("down ", press->point.x, ',', press->point.y, press->isDoubleClick ? " double" : "");
        return LControl::OnMouseDown(press);
    }

    Kio::InputResult OnMouseUp(const Kio::RCPtr<Kio::LMouseButtonParam>& release) override
    {
        Write("up ", release->point.x, ',', release->point.y, release->isDoubleClick ? " double" : "");
        return LControl::OnMouseUp(release);
    }

    Kio::Result SetToolTip(bool show) override
    {
        Write(show ? "tip" : "no tip");
        // Does not call the base class, so no real tooltip is shown.
        return Kio::S_OK;
    }

protected:
    Kio::InputResult HandleMouseWheel(const Kio::LMouseWheelParam& wheel) override
    {
        Write("wheel ", static_cast<int>(wheel.direction), " at ", wheel.point.x, ',', wheel.point.y);
        return handlesWheel ? Kio::InputResult::Handled : Kio::InputResult::NotHandled;
    }

    // Logs under the same word as the vertical wheel, so only the direction number can tell the
    // two apart.
    Kio::InputResult HandleMouseHWheel(const Kio::LMouseWheelParam& wheel) override { return HandleMouseWheel(wheel); }

    Kio::InputResult HandleKey(Kio::LKeyParam& key) override
    {
        // The key word appears in hexadecimal without a prefix, as in "a key 20410000 was down".
        Write("key ", std::hex, key.code.GetKeyWord(), key.code.WasDown() ? " was down" : "");
        return Kio::InputResult::NotHandled;
    }

    void DrawContent(Kio::LRenderer&) override
    {
        if (onDraw)
            onDraw();
    }

private:
    static std::vector<std::string>& Log()
    {
        // Being a local static, it is created on first use and is the same object for every source
        // file that includes this header.
        static std::vector<std::string> log;
        return log;
    }

    template <class... Words>
    void Write(const Words&... words)
    {
        // A new stream for each line keeps std::hex from leaking into the coordinates of later
        // lines.
        std::ostringstream line;
        ((line << GetName() << ' ') << ... << words);
        Log().push_back(line.str());
    }
};

} // namespace Testing
