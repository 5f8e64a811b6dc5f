#include "kioframework/controls/Dialog.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"

#include <algorithm>

namespace Kio {

namespace {

struct StandardButton {
    const wchar_t* name;
    Answer answer;
};

constexpr StandardButton kStandardButtons[] = {
    {L"buttonOK", Answer::Ok},       {L"buttonClose", Answer::Ok},    {L"buttonCancel", Answer::Cancel},
    {L"buttonAbort", Answer::Abort}, {L"buttonRetry", Answer::Retry}, {L"buttonIgnore", Answer::Ignore},
    {L"buttonYes", Answer::Yes},     {L"buttonNo", Answer::No},
};

} // namespace

Result LDialog::Initialize()
{
    const Result result = LScrollView::Initialize();
    for (const StandardButton& standard : kStandardButtons) {
        if (LControl* button = FindChild(standard.name))
            mHandlers.AddHandler(&LDialog::OnButtonClick, button, NID_LEFT_CLICK);
    }
    return result;
}

Result LDialog::DoModal()
{
    return LFrameworkApp::Get().RunModalWindow(this, true);
}

void LDialog::OnButtonClick(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& /*notification*/)
{
    auto& button = dynamic_cast<LControl&>(*sender);
    const auto* standard = std::ranges::find_if(
        kStandardButtons, [&](const StandardButton& candidate) { return button.GetName() == candidate.name; });
    if (standard == std::end(kStandardButtons))
        return;

    // Taking the focus has the control that holds it check its content.
    if (standard->answer != Answer::Ok || Succeeded(button.TakeFocus(true)))
        EndDialog(static_cast<std::int32_t>(standard->answer));
}

void LDialog::EndDialog(std::int32_t result)
{
    const auto self = KeepAlive();
    mResult = result;
    const auto closing = MakeRC<LCancelArgs>();
    Distribute(NID_DIALOG_CLOSING, closing);
    if (closing->cancel)
        return;

    if (LRootWindow* window = GetRootWindow())
        window->RequestClose(mResult);
    Distribute(NID_DIALOG_CLOSED);
    OnDialogClosed();
}

} // namespace Kio
