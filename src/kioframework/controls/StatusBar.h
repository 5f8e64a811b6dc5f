#pragma once

#include "kioframework/application/IStatusBar.h"
#include "kioframework/controls/Label.h"
#include "kioframework/notification/NotificationQueue.h"

namespace Kio {

/// What a status bar posts to itself. The text of the payload is to be shown.
inline constexpr NotificationId NID_SET_STATUS_TEXT{L"NID_SET_STATUS_TEXT"};

/// One line of status text, shown in the label "label1". Without that label the texts go nowhere.
class LStatusBar : public LControl, public LNotificationQueue, public IStatusBar {
public:
    using LControl::LControl;

    /// The text that the skin gives the label, whatever has been shown since.
    String GetStatusText() const override { return mDefaultText; }

    /// Repaints the window before it returns, so that a busy program can say what it is doing.
    Result SetStatusText(const String& text) override;
    Result PostStatusText(const String& text) override;

    Result Detach() override;

protected:
    Result Initialize() override;
    Result ApplyAttributes() override;
    void OnIdle() override { ProcessPending(false); }

private:
    void ShowText(const String& text);
    void OnSetStatusText(const RCPtr<LNotification>& notification);

    LNotificationHandler<LStatusBar> mHandlers{*this};
    RCPtr<LLabel> mLabel;
    String mDefaultText;
};

} // namespace Kio
