#include "kioframework/system/Clipboard.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/utilities/storage/Holder.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Desktop.h"

namespace Kio {
namespace {

const String* AsText(const RCPtr<LRefCountedObject>& content)
{
    return dynamic_cast<const String*>(content.Get());
}

/// The edit target of the active window's focus control, provided it is ready for this edit.
RCPtr<LControl> FindEditTarget(EditKind kind)
{
    const RCPtr<LRootWindow> window = LFrameworkApp::Get().GetActiveRootWindow();
    if (!window || !window->GetFocusControl())
        return nullptr;

    const RCPtr<LControl> target = window->GetFocusControl()->GetEditTarget();
    return target && target->CanPerformEdit() && target->IsEditEnabled(kind) ? target : nullptr;
}

} // namespace

bool CanEditFocusedControl(EditKind kind)
{
    return FindEditTarget(kind) != nullptr;
}

Result EditFocusedControl(EditKind kind)
{
    const RCPtr<LControl> target = FindEditTarget(kind);
    if (!target)
        return S_FALSE;

    const Result result = target->PerformEdit(kind);
    // Edited from an open menu, the control will not be asked when the focus moves on.
    if (!target->HasFocus())
        target->CanReleaseFocus();
    return result;
}

RCPtr<LClipboard> LClipboard::Create(Platform::Desktop& desktop)
{
    return new LClipboard(desktop);
}

Result LClipboard::Initialize()
{
    try {
        const RCPtr<LNotificationCenter> center = LNotificationCenterManager::GetDefaultCenter();
        ThrowIfFailed(mHandlers.AddHandler(&LClipboard::OnEdit<EditKind::Cut>, center, NID_EDIT_CUT_REQ));
        ThrowIfFailed(mHandlers.AddHandler(&LClipboard::OnEdit<EditKind::Copy>, center, NID_EDIT_COPY_REQ));
        ThrowIfFailed(mHandlers.AddHandler(&LClipboard::OnEdit<EditKind::Paste>, center, NID_EDIT_PASTE_REQ));
        ThrowIfFailed(mHandlers.AddHandler(&LClipboard::OnEdit<EditKind::Delete>, center, NID_EDIT_DELETE_REQ));
    } catch (const std::exception&) {
        return E_FAIL;
    }
    mReady = true;
    return S_OK;
}

template <EditKind Kind>
void LClipboard::OnEdit()
{
    EditFocusedControl(Kind);
}

RCPtr<LRefCountedObject> LClipboard::GetText()
{
    Platform::Clipboard& system = mDesktop.GetClipboard();
    if (const std::uint32_t changeCount = system.GetChangeCount(); changeCount != mLastChangeCount) {
        const std::optional<std::string> text = system.ReadText();
        mContent.Reset();
        // Without a text the next call asks again: the other program may just not have answered.
        if (text) {
            mContent = MakeStringable(String(*text));
            mLastChangeCount = changeCount;
        }
    }
    return mContent;
}

std::optional<String> LClipboard::GetString()
{
    const RCPtr<LRefCountedObject> content = GetText();
    const String* text = AsText(content);
    return text ? std::optional(*text) : std::nullopt;
}

Result LClipboard::SetText(RCPtr<LRefCountedObject> content)
{
    if (mBusy)
        return S_FALSE;

    // The write tells us that our previous content is replaced, which must not drop the new one.
    const ScopedFlag busy(mBusy);
    mContent = std::move(content);
    return !mContent || WriteToSystem() ? S_OK : E_FAIL;
}

bool LClipboard::WriteToSystem()
{
    const auto dropContent = [alive = std::weak_ptr(mAlive)] {
        if (const auto self = alive.lock())
            (*self)->SetText(nullptr);
    };

    Platform::Clipboard& system = mDesktop.GetClipboard();
    const String* text = AsText(mContent);
    if (!system.Write(text ? std::optional(text->ToUtf8()) : std::nullopt, dropContent))
        return false;

    mLastChangeCount = system.GetChangeCount();
    return true;
}

} // namespace Kio
