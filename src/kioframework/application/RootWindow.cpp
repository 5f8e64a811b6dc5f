#include "kioframework/application/RootWindow.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/IDialog.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/renderer/Renderer.h"

#include <algorithm>

namespace Kio {

RCPtr<LRootWindow> LRootWindow::Create(RCPtr<LRenderer> renderer, IWindowOSServices* services)
{
    const RCPtr<LRootWindow> window = new LRootWindow(std::move(renderer), services);
    window->SetDistributor(window);
    window->GetClientRect();
    return window;
}

LRootWindow::LRootWindow(RCPtr<LRenderer> renderer, IWindowOSServices* services)
    : mRenderer(std::move(renderer)),
      mHotKeyManager(MakeRC<LGlobalHotKeyManager>(GetPostingReceiver())),
      mServices(services)
{
}

LRootWindow::~LRootWindow() = default;

Result LRootWindow::Detach()
{
    UnregisterAll();
    {
        const std::scoped_lock lock(mLock);
        mServices = nullptr;
    }
    RemoveMainControl();
    Shutdown();
    return LRefCountedObject::Detach();
}

LGlobalHotKeyManager& LRootWindow::GetHotKeyManager() const
{
    return *mHotKeyManager;
}

// The tree

Result LRootWindow::SetMainControl(const RCPtr<LControl>& control)
{
    if (control != mMainControl)
        RemoveMainControl();
    if (control)
        InstallMainControl(control);
    return S_OK;
}

Result LRootWindow::LoadMainControl(const String& name)
{
    if (name.IsEmpty())
        return SetMainControl(nullptr);

    const RCPtr<LControl> control = LFrameworkApp::Get().GetControlFactory().CreateControlByName(name, this);
    SetMainControl(control);
    return control ? S_OK : E_FAIL;
}

void LRootWindow::RemoveMainControl()
{
    const auto forgetInputControls = [this] {
        for (RCPtr<LControl>* role :
             {&mFocusControl, &mSavedFocusControl, &mHoverControl, &mToolTipControl, &mCaptureControl})
            role->Reset();
    };

    forgetInputControls();
    if (const RCPtr<LControl> old = std::move(mMainControl)) {
        old->Close();
        mHotKeyManager->GetHotKeyMap().Clear();
        // Hiding a tree hands its focus on, and so names some of its controls to the window once more.
        forgetInputControls();
    }
}

void LRootWindow::InstallMainControl(const RCPtr<LControl>& control)
{
    mMainControl = control;
    if (const RCPtr<LStringTable> strings = control->GetStringTable())
        mHotKeyManager->GetHotKeyMap().LoadFromStringTable(strings.Get(), HotKeyPrefix::kGlobal);

    control->SetRootWindow(this);
    control->FillClientArea();

    if (!mFocusControl && mServices) {
        if (mServices->HasFocus())
            control->TakeFocus(true);
        else
            mServices->SetFocus();
    }
    InvalidateClientArea();
}

// Placement

LIntRect LRootWindow::GetClientRect()
{
    const std::scoped_lock lock(mLock);
    if (mServices)
        mClientRect = LIntRect::FromOriginAndSize(mServices->ClientToScreen({}), mServices->GetClientRect().Size());
    return mClientRect;
}

void LRootWindow::SetClientRect(const LIntRect& rect)
{
    if (!mServices || rect == GetClientRect())
        return;

    mServices->SetClientRect(rect);
    if (mMainControl)
        mMainControl->InvalidateInParent(mMainControl->GetLocalRect(), false);
}

bool LRootWindow::ConstrainClientSize(LIntPoint& size)
{
    const LIntPoint proposed = size;
    if (mMainControl) {
        const LFrameworkApp& app = LFrameworkApp::Get();
        const LIntRect screen = LIntRect::FromOriginAndSize(-GetClientRect().Origin(), app.GetWorkArea().Size());
        const TopLayoutReferences references{screen.ToDouble(), size.ToDouble(), app.GetCursorPosition().ToDouble()};

        LRect rect = LControl::SolveLayout(mMainControl->GetLayout(), references).Normalized();
        mMainControl->SolveLayoutPart3(rect);
        mMainControl->SolveLayoutPart2(rect);
        size = rect.Normalized().Size().Round();
    }
    size = {std::max(size.x, 1), std::max(size.y, 1)};
    return size != proposed;
}

// The state of mouse and keyboard

LIntPoint LRootWindow::GetMousePosition() const
{
    if (!mServices)
        return {};
    if (mServices->IsActive())
        return mServices->GetCursorPos();
    return mServices->ScreenToClient(LFrameworkApp::Get().GetCursorPosition());
}

MouseButtons LRootWindow::GetMouseButtons() const
{
    if (!mServices)
        return 0;
    return mServices->IsActive() ? mServices->GetMouseButtons() : LFrameworkApp::Get().GetMouseButtons();
}

Modifiers LRootWindow::GetModifiers() const
{
    const auto held = [](VirtualKey key, Modifiers bit) { return LFrameworkApp::Get().IsKeyDown(key).down ? bit : 0; };
    return held(VirtualKey::Control, ModifierState::kCtrl) | held(VirtualKey::Shift, ModifierState::kShift) |
           held(VirtualKey::Alt, ModifierState::kAlt);
}

CursorHandle LRootWindow::SetCursor(CursorHandle cursor)
{
    if (!mServices)
        return CursorHandle::None;
    return mServices->SetCursor(cursor != CursorHandle::None ? cursor
                                                             : LFrameworkApp::GetCursorHandle(CursorName::kArrow));
}

void LRootWindow::SetTextInputMode(bool on, const LControl& control, std::int32_t value)
{
    if (mServices && (!on || control.CanPerformEdit()))
        mServices->SetTextInputMode(on, value);
}

// Focus

void LRootWindow::SetFocusControl(RCPtr<LControl> control)
{
    mFocusControl = std::move(control);
}

void LRootWindow::OnFocusControlLost()
{
    mSavedFocusControl = std::move(mFocusControl);
}

void LRootWindow::RestoreFocus()
{
    const bool useSaved = !mFocusControl && mSavedFocusControl && mSavedFocusControl->GetRootWindow() == this;
    if (const RCPtr<LControl> target = useSaved ? mSavedFocusControl : mMainControl)
        target->TakeFocus(true);
}

void LRootWindow::ResetInput()
{
    SetHoverControl(nullptr);
    if (const RCPtr<LControl> main = mMainControl) {
        main->TakeFocus(true);
        main->OnFocusLost();
    }
}

void LRootWindow::MoveFocusToNextWindow(const LKeyParam& key)
{
    if (!IsActive() || mServices->IsModal())
        return;
    if (const RCPtr<LControl> focus = mFocusControl; focus && !focus->CanReleaseFocus())
        return;

    const bool forward = !key.code.HasShift();
    const LFrameworkApp::RootWindows& windows = LFrameworkApp::Get().GetRootWindows();
    if (windows.size() < 2) {
        if (const RCPtr<LControl> main = mMainControl) {
            main->OnFocusLost();
            main->TakeFocus(forward);
        }
        return;
    }

    const auto index =
        static_cast<std::size_t>(std::ranges::find(windows, this, &RCPtr<LRootWindow>::Get) - windows.begin());
    const RCPtr<LRootWindow> next = windows[(index + (forward ? 1 : windows.size() - 1)) % windows.size()];
    if (next->mServices && !next->mServices->IsActive())
        next->mServices->SetFocus();
}

void LRootWindow::DispatchKey(const RCPtr<LKeyParam>& key)
{
    HideToolTip();
    if (const RCPtr<LControl> focus = mFocusControl)
        focus->OnKey(key);
}

// Closing and idle

Result LRootWindow::RequestClose(Result result)
{
    if (!mServices)
        return E_FAIL;
    mCloseResult = result;
    return S_OK;
}

void LRootWindow::CloseWindow()
{
    const RCPtr<LControl> main = mMainControl;
    if (auto* dialog = dynamic_cast<IDialog*>(main.Get()))
        dialog->EndDialog(static_cast<std::int32_t>(Answer::Cancel));
    else
        RequestClose(S_OK);
}

bool LRootWindow::OnIdle(bool firstPass)
{
    // Closing the native window may drop every other reference.
    const RCPtr<LRootWindow> self = this;
    const bool more = ProcessPending(firstPass);
    if (mCloseResult && mServices)
        mServices->EndModal(*std::exchange(mCloseResult, std::nullopt));
    return more;
}

} // namespace Kio
