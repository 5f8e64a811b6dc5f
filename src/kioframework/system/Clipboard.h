#pragma once

#include "kioframework/notification/NotificationHandler.h"
#include "kioframework/system/EditKind.h"
#include "kioframework/utilities/storage/String.h"

#include <memory>
#include <optional>

namespace Platform {
class Desktop;
}

namespace Kio {

/// Sent to the default center by hot keys and menu items. No parameter.
inline constexpr NotificationId NID_EDIT_CUT_REQ{L"NID_EDIT_CUT_REQ"};
inline constexpr NotificationId NID_EDIT_COPY_REQ{L"NID_EDIT_COPY_REQ"};
inline constexpr NotificationId NID_EDIT_PASTE_REQ{L"NID_EDIT_PASTE_REQ"};
inline constexpr NotificationId NID_EDIT_DELETE_REQ{L"NID_EDIT_DELETE_REQ"};

/// The bridge to the system clipboard, and the router of the four edit requests. The application holds the only one.
///
/// Its content is any object. A text, as MakeStringable wraps one, is exchanged with other programs.
class LClipboard final : public virtual LNotificationClient {
public:
    static RCPtr<LClipboard> Create(Platform::Desktop& desktop);

    /// Starts handing the edit requests to EditFocusedControl.
    Result Initialize();

    /// The content, or null. It stays the same object until the system clipboard changes.
    RCPtr<LRefCountedObject> GetText();
    /// The content when it is a text.
    std::optional<String> GetString();

    /// Null only drops the content. E_FAIL when the system clipboard cannot be written; S_FALSE, with nothing done,
    /// when called from within itself.
    Result SetText(RCPtr<LRefCountedObject> content);

private:
    explicit LClipboard(Platform::Desktop& desktop) : mDesktop(desktop) {}

    bool IsReadyForNotifications() const override { return mReady; }
    bool WriteToSystem();

    template <EditKind Kind>
    void OnEdit();

    Platform::Desktop& mDesktop;
    LNotificationHandler<LClipboard> mHandlers{*this};
    /// Lets the system clipboard, which lives longer, find out whether this object is still there.
    const std::shared_ptr<LClipboard*> mAlive = std::make_shared<LClipboard*>(this);
    RCPtr<LRefCountedObject> mContent;
    std::optional<std::uint32_t> mLastChangeCount; ///< Of the system clipboard, when the content was last in step.
    bool mReady = false;
    bool mBusy = false;
};

/// Whether the focus control of the active window can carry out the edit just now.
bool CanEditFocusedControl(EditKind kind);

/// The result of the edit, or S_FALSE when there is nothing that can carry it out.
Result EditFocusedControl(EditKind kind);

} // namespace Kio
