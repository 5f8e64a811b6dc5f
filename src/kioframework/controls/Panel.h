#pragma once

#include "kioframework/controls/ScrollView.h"

namespace Kio {

/// The plain container. Nested panels act as one for the keyboard: Tab runs on from the last child of one to whatever
/// follows the panel, and a key that nobody takes is offered to the children of each panel on its way up.
class LPanel : public LScrollView {
public:
    LPanel(LControl* parent, const String& name) : LScrollView(parent, name) {}

    /// Wraps round only in a panel without a parent.
    LControl* FindFocusableChild(const LControl* current, bool backward) const override;

    /// Tries the children, then the parent; a panel without one asks the hot keys of the application only.
    InputResult HandleHotKey(LKeyParam& key) override;

    /// With Ctrl, skips the panel's own children.
    InputResult HandleFocusKey(LKeyParam& key) override;

protected:
    Result Initialize() override;

private:
    void OnKeyFromParent(const RCPtr<LNotification>& notification);

    LNotificationHandler<LPanel> mHandlers{*this};
};

} // namespace Kio
