#include "kioframework/application/ApplicationBase.h"

#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/OSWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/renderer/Renderer.h"
#include "kioframework/settings/IniFileManager.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/system/SingleInstance.h"
#include "platform/window/Desktop.h"

#include <algorithm>
#include <chrono>

namespace Kio {
namespace {

struct NamedCursor {
    const wchar_t* name;
    CursorHandle cursor;
};

/// The remaining names have no cursor.
constexpr NamedCursor kCursors[] = {
    {CursorName::kArrow, CursorHandle::Arrow},
    {CursorName::kIBeam, CursorHandle::IBeam},
    {CursorName::kWait, CursorHandle::Wait},
    {CursorName::kCross, CursorHandle::Cross},
    {CursorName::kUpArrow, CursorHandle::UpArrow},
    {CursorName::kSizeAll, CursorHandle::SizeAll},
    {CursorName::kSizeNWSE, CursorHandle::SizeNWSE},
    {CursorName::kSizeNESW, CursorHandle::SizeNESW},
    {CursorName::kSizeWE, CursorHandle::SizeWE},
    {CursorName::kSizeNS, CursorHandle::SizeNS},
    {CursorName::kNoDrop, CursorHandle::NoDrop},
    {CursorName::kHand, CursorHandle::Hand},
    {CursorName::kAppStarting, CursorHandle::AppStarting},
    {CursorName::kHelp, CursorHandle::Help},
    {CursorName::kDropMove, CursorHandle::DropMove},
    {CursorName::kDropCopy, CursorHandle::DropCopy},
};

} // namespace

LApplicationBase::LApplicationBase(Platform::Desktop& desktop, RCPtr<LControlFactory> factory,
                                   RCPtr<LStringTable> frameworkStrings, const String& commandLine)
    : LFrameworkApp(desktop, std::move(factory), std::move(frameworkStrings), commandLine),
      mIniFileManager(MakeRC<LIniFileManager>()),
      mLastTickCount(desktop.GetMilliseconds())
{
    mIniFileManager->Load({});
}

LApplicationBase::~LApplicationBase() = default;

// Starting and ending

Result LApplicationBase::RunApplicationStartup()
{
    if (Failed(LFrameworkApp::RunApplicationStartup()))
        return E_FAIL;

    Subscribe(LNotificationCenterManager::GetDefaultCenter(), NID_APP_EXIT_REQ);
    // Refused when the string table has given the key another meaning.
    GetHotKeyManager().GetHotKeyMap().Add(KeyCode::Parse(L"Alt+VKEY_F4"), NID_APP_EXIT_REQ);
    return S_OK;
}

void LApplicationBase::ListenForSecondStarts(Platform::SingleInstance& instance)
{
    if (instance.GetDescriptor() < 0)
        return;

    mSecondStarts = GetDesktop().GetEventLoop().WatchFile(instance.GetDescriptor(), [this, &instance] {
        for (const std::string& commandLine : instance.ReceiveCommandLines()) {
            if (mMainWindow && Succeeded(mMainWindow->BringToTop()))
                mMainWindow->OnCopyData(String(commandLine));
        }
    });
}

void LApplicationBase::RunMessageLoop()
{
    GetDesktop().GetEventLoop().RunUntil([] { return false; },
                                         [this](int count) { return !IsExiting() && OnIdleCount(count); });
    if (mMainWindow)
        mMainWindow->OnClose();
}

Result LApplicationBase::ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                                             const RCPtr<LNotification>& notification)
{
    if (notification->GetId() == NID_APP_EXIT_REQ) {
        if (!CanExit())
            return true;
        GetDesktop().GetEventLoop().Quit();
    }
    return LFrameworkApp::ReceiveNotification(sender, notification);
}

// Controls and boxes

RCPtr<LControl> LApplicationBase::CreateControl(const String& name, LRootWindow* rootWindow) const
{
    return GetControlFactory().CreateControlByName(name, rootWindow);
}

RCPtr<LControlDescriptor> LApplicationBase::FindControlDescriptor(const String& name) const
{
    return GetControlFactory().FindDescriptor(name);
}

RendererKind LApplicationBase::GetRendererKind() const
{
    return RendererKind::GDI;
}

Answer LApplicationBase::ShowMessageBox(const String& text, const String& caption, std::uint32_t type)
{
    return GetDesktop().ShowMessageBox(DescribeMessageBox(text, caption, type), GetOwnerWindow(), GetModalIdleHook());
}

// For the renderers

String LApplicationBase::GetDefaultFontFace() const
{
    return String(GetDesktop().GetSystemFont().value_or(Platform::SystemFont{}).face);
}

void LApplicationBase::ShowOpenGLError(const String& messageKey)
{
    if (const RCPtr<LStringTable>& texts = GetFrameworkStringTable()) {
        ShowMessageBox(texts->GetText(messageKey) + texts->GetText(L"GL_ERROR_UPDATE_DRIVER"),
                       texts->GetText(L"GL_ERROR_CAPTION"), MessageBoxType::kIconWarning);
    }
}

// Pointer and keyboard

Platform::KeyState LApplicationBase::IsKeyDown(VirtualKey key) const
{
    return GetDesktop().GetKeyState(key);
}

CursorHandle LApplicationBase::LoadCursor(const String& name) const
{
    const auto found = std::ranges::find_if(kCursors, [&](const NamedCursor& entry) { return name == entry.name; });
    return found == std::end(kCursors) ? CursorHandle::None : found->cursor;
}

int LApplicationBase::ShowCursor(bool show)
{
    mCursorShowCount += show ? 1 : -1;
    GetDesktop().SetPointerVisible(mCursorShowCount >= 0);
    return mCursorShowCount;
}

Result LApplicationBase::SetCursorPos(const LIntPoint& position)
{
    return GetDesktop().MovePointer(ToPixelPoint(position)) ? S_OK : E_FAIL;
}

// The system

double LApplicationBase::GetTime()
{
    // The signed difference absorbs the wrapping of the counter. Whole milliseconds add up without rounding errors.
    const std::uint32_t now = GetMilliseconds();
    mElapsed += std::chrono::milliseconds(static_cast<std::int32_t>(now - std::exchange(mLastTickCount, now)));
    return std::chrono::duration<double>(mElapsed).count();
}

std::uint32_t LApplicationBase::GetMilliseconds() const
{
    return GetDesktop().GetMilliseconds();
}

SystemTime LApplicationBase::GetSystemTime() const
{
    using namespace std::chrono;
    const auto now = floor<milliseconds>(system_clock::now());
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(now - today);
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .dayOfWeek = static_cast<int>(weekday(today).c_encoding()),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(time.hours().count()),
        .minute = static_cast<int>(time.minutes().count()),
        .second = static_cast<int>(time.seconds().count()),
        .milliseconds = static_cast<int>(time.subseconds().count()),
    };
}

LIntRect LApplicationBase::GetWorkArea() const
{
    return ToIntRect(GetDesktop().GetWorkArea());
}

Result LApplicationBase::GetSystemFont(String& face, float& size, std::int32_t& style) const
{
    const std::optional<Platform::SystemFont> found = GetDesktop().GetSystemFont();
    const Platform::SystemFont font = found.value_or(Platform::SystemFont{});
    face = String(font.face);
    // The framework counts points at the standard resolution, so a denser screen takes more of them.
    size = font.points * static_cast<float>(GetDesktop().GetDpi()) / Platform::kStandardDpi;
    style = (font.bold ? FontStyle::kBold : 0) | (font.italic ? FontStyle::kItalic : 0);
    return found ? S_OK : E_FAIL;
}

IIniFileManager& LApplicationBase::GetSettingsManager()
{
    return *mIniFileManager;
}

} // namespace Kio
