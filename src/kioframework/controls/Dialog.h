#pragma once

#include "kioframework/application/IDialog.h"
#include "kioframework/controls/ScrollView.h"

namespace Kio {

/// From a dialog that is about to close, with an LCancelArgs.
inline constexpr NotificationId NID_DIALOG_CLOSING{L"NID_DIALOG_CLOSING"};

/// From a dialog that has asked its window to close. No payload.
inline constexpr NotificationId NID_DIALOG_CLOSED{L"NID_DIALOG_CLOSED"};

/// Lets a subscriber object to what is about to happen.
struct LCancelArgs : LRefCountedObject {
    bool cancel = false;
};

/// The main control of a dialog window. A click on its child "buttonOK", "buttonCancel", "buttonAbort", "buttonRetry",
/// "buttonIgnore", "buttonYes" or "buttonNo" closes it with that Answer; "buttonClose" counts as OK. OK does nothing
/// for as long as a control, such as a text box with a text that is refused, will not give up the focus.
class LDialog : public LScrollView, public IDialog {
public:
    using LScrollView::LScrollView;

    /// Runs the dialog in a modal window of its own and returns its result; E_FAIL when no window can be made.
    virtual Result DoModal();

    void EndDialog(std::int32_t result) override;

    /// That of the last `EndDialog`, even one that was cancelled; 0 before.
    std::int32_t GetResult() const { return mResult; }

protected:
    /// Follows NID_DIALOG_CLOSED.
    virtual void OnDialogClosed() {}

    Result Initialize() override;

private:
    void OnButtonClick(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);

    LNotificationHandler<LDialog> mHandlers{*this};
    std::int32_t mResult = 0;
};

} // namespace Kio
