#pragma once

#include "kioframework/controls/Button.h"
#include "kioframework/controls/Panel.h"
#include "kioframework/controls/TextBox.h"

namespace Kio {

/// A field for a whole number within the control's range, which is 0..1 at first.
///
/// Its parts, any of which may be missing, are the text box "textBox" and the buttons "buttonUp" and "buttonDown",
/// which step by one, as do the Up and Down keys and either wheel over any part. A typed number counts once the text
/// box validates it. The up-down passes NID_TEXTBOX_VALIDATING on to its own subscribers before it looks at the text,
/// and NID_TEXTBOX_VALIDATED too.
class LNumericUpDown : public LPanel {
public:
    LNumericUpDown(LControl* parent, const String& name);

    /// Takes the number at the start of the text as the value.
    Result SetText(const String& text) override;
    Result SetRange(double minimum, double maximum, Taper taper) override;
    InputResult HandleHotKey(LKeyParam& key) override;
    InputResult HandleMouseWheel(const LMouseWheelParam& wheel) override { return StepByWheel(wheel); }
    InputResult HandleMouseHWheel(const LMouseWheelParam& wheel) override { return StepByWheel(wheel); }

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnValueChanged() override;

private:
    double GetNumber() const;
    String GetValueText() const;
    void ShowValue();
    void UpdateAcceptedCharacters();
    void OnTextValidating(const RCPtr<LNotification>& notification);
    void OnTextValidated(const RCPtr<LNotification>& notification);
    void OnButtonAutoRepeat(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);
    InputResult StepByWheel(const LMouseWheelParam& wheel);
    void Step(bool up);

    LNotificationHandler<LNumericUpDown> mHandlers{*this};
    RCPtr<LTextBox> mTextBox;
    RCPtr<LButton> mUpButton;
    RCPtr<LButton> mDownButton;
};

} // namespace Kio
