#include "kioframework/application/FrameworkApp.h"

#include "kioframework/application/BusyScope.h"
#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/IStatusBar.h"
#include "kioframework/application/MessageBox.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/debug/DebugOutput.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/renderer/Renderer.h"
#include "kioframework/system/Clipboard.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/window/Desktop.h"

#include <algorithm>
#include <thread>

namespace Kio {
namespace {

constexpr const wchar_t* kSkinIndexKey = L"CurrentSkinIndex";

LFrameworkApp* gApplication = nullptr;

template <class T>
T& RequireRunning(const RCPtr<T>& member, SourceLocation where = SourceLocation::current())
{
    if (!member)
        ThrowNullPointer("The application has shut down", where);
    return *member;
}

String TextIn(const RCPtr<LStringTable>& table, const String& key)
{
    return table ? table->GetText(key) : String();
}

void LogFailure(const std::exception& failure)
{
    DebugOutput::Get().Write(std::string(failure.what()) + '\n');
}

} // namespace

LFrameworkApp::LFrameworkApp(Platform::Desktop& desktop, RCPtr<LControlFactory> factory,
                             RCPtr<LStringTable> frameworkStrings, const String& commandLine)
    : mDesktop(desktop),
      mControlFactory(std::move(factory)),
      mCommandLine(commandLine.GetNarrow()),
      mFrameworkStrings(std::move(frameworkStrings)),
      mApplicationStrings(GetControlFactory().GetApplicationStringTable()),
      mHotKeyManager(
          MakeRC<LGlobalHotKeyManager>(LNotificationCenterManager::GetDefaultCenter()->GetPostingReceiver())),
      mClipboard(LClipboard::Create(desktop))
{
    gApplication = this;
    // What the UI thread posts is found by the idle pass that follows each event.
    LNotificationQueue::SetPostObserver([&loop = desktop.GetEventLoop(), uiThread = std::this_thread::get_id()] {
        if (std::this_thread::get_id() != uiThread)
            loop.Post([] {});
    });
}

LFrameworkApp::~LFrameworkApp()
{
    LNotificationQueue::SetPostObserver(nullptr);
    mClipboard.Reset();
    LNotificationCenterManager::ReleaseInstance();
    LNotification::SetPoolingEnabled(false);
    gApplication = nullptr;
}

Result LFrameworkApp::Detach()
{
    // Closing controls may call any operation of the application, so it cannot wait for the destructor.
    CloseRootWindows();
    return LNotificationClient::Detach();
}

LFrameworkApp& LFrameworkApp::Get()
{
    if (!gApplication)
        ThrowNullPointer("There is no application");
    return *gApplication;
}

LFrameworkApp* LFrameworkApp::Find()
{
    return gApplication;
}

CursorHandle LFrameworkApp::GetCursorHandle(const String& name)
{
    return Get().LoadCursor(name);
}

LControlFactory& LFrameworkApp::GetControlFactory() const
{
    return RequireRunning(mControlFactory);
}

LGlobalHotKeyManager& LFrameworkApp::GetHotKeyManager() const
{
    return RequireRunning(mHotKeyManager);
}

LClipboard& LFrameworkApp::GetClipboard() const
{
    return RequireRunning(mClipboard);
}

String GetString(const String& key)
{
    const LFrameworkApp* app = LFrameworkApp::Find();
    return app ? TextIn(app->GetApplicationStringTable(), key) : String();
}

// Life

Result LFrameworkApp::RunApplicationStartup()
{
    try {
        LNotification::SetPoolingEnabled(true);
        RegisterControlClasses(GetStockControlClasses());
        GetHotKeyManager().GetHotKeyMap().LoadFromStringTable(mApplicationStrings.Get(), HotKeyPrefix::kGlobal);
        GetClipboard().Initialize();
        ApplySavedSkin();
        return S_OK;
    } catch (const std::exception& failure) {
        LogFailure(failure);
        return E_FAIL;
    }
}

void LFrameworkApp::RegisterControlClasses(std::span<const ControlClass> classes)
{
    for (const auto& [name, create] : classes)
        ThrowIfFailed(GetControlFactory().RegisterControlCreateFunction(name, create));
}

Result LFrameworkApp::RunApplication()
{
    if (const RCPtr<LRootWindow> main = GetMainRootWindow())
        main->RedrawAll();
    OnBeforeRun();
    OnIdle(true);

    Result result = E_FAIL;
    try {
        RunMessageLoop();
        result = S_OK;
    } catch (const std::exception& failure) {
        LogFailure(failure);
        ReportMessageLoopFailure();
    } catch (...) {
        ReportMessageLoopFailure();
    }
    OnIdle(true);
    return result;
}

void LFrameworkApp::ReportMessageLoopFailure()
{
    // Nothing runs behind the box, where what failed would only fail again.
    const Platform::MessageBox box =
        DescribeMessageBox(TextIn(mFrameworkStrings, kStartupErrorKey),
                           TextIn(mFrameworkStrings, kStartupErrorCaptionKey), MessageBoxType::kIconError);
    GetDesktop().ShowMessageBox(box, GetOwnerWindow(), Platform::EventLoop::NoIdleWork);
    LNotificationCenterManager::GetDefaultCenter()->Post(NID_APP_EXIT_REQ);
}

Result LFrameworkApp::RunApplicationShutdown()
{
    CloseRootWindows();
    mControlFactory.Reset();
    mHotKeyManager.Reset();
    mClipboard.Reset();
    return S_OK;
}

void LFrameworkApp::CloseRootWindows()
{
    while (!mRootWindows.empty()) {
        const RCPtr<LRootWindow> window = mRootWindows.back();
        if (IWindowOSServices* services = window->GetWindowServices())
            services->EndModal(S_OK);
        RemoveRootWindow(window);
    }
}

bool LFrameworkApp::OnIdle(bool firstPass)
{
    bool more = LNotificationCenterManager::GetInstance()->ProcessIdle(firstPass);

    // An idle step may open or close windows.
    const RootWindows windows = mRootWindows;
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        more |= (*window)->OnIdle(firstPass);
    return more;
}

bool LFrameworkApp::OnIdleCount(int count)
{
    constexpr int kLastCount = 2;
    const bool more = OnIdle(count == 0);
    PlanWakeUps();
    return more && count < kLastCount;
}

Platform::EventLoop::IdleHook LFrameworkApp::GetModalIdleHook()
{
    return [this](int count) { return OnIdleCount(count); };
}

void LFrameworkApp::PlanWakeUps()
{
    // Even an empty wake-up costs enough that a program with nothing to do should have none.
    constexpr std::chrono::milliseconds kWakeUpPeriod{33};
    const bool wanted = LNotificationCenterManager::GetInstance()->WantsPass() ||
                        std::ranges::any_of(mRootWindows, [](const auto& window) { return window->WantsIdle(); });
    if (!wanted)
        mWakeUpTimer.reset();
    else if (!mWakeUpTimer)
        mWakeUpTimer = mDesktop.GetEventLoop().StartTimer(kWakeUpPeriod, nullptr);
}

Result LFrameworkApp::ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                                          const RCPtr<LNotification>& notification)
{
    if (notification->GetId() != NID_APP_EXIT_REQ)
        return LNotificationClient::ReceiveNotification(sender, notification);

    mExiting = true;
    for (std::size_t index = mRootWindows.size(); index-- > 1;)
        mRootWindows[index]->RequestClose(S_OK);
    return true;
}

// Skins

std::int32_t LFrameworkApp::GetCurrentSkinIndex()
{
    std::int32_t index = 0;
    if (const IniFileHandle file = GetSettingsFile(SettingsFileKind::User))
        GetSettings().GetIniValueInt(file, kSkinIndexKey, 0, index);
    return index;
}

void LFrameworkApp::ApplySavedSkin()
{
    if (const std::int32_t count = GetControlFactory().GetSkinCount(); count > 0)
        SetSkin(std::clamp(GetCurrentSkinIndex(), 0, count - 1));
}

Result LFrameworkApp::SetSkin(std::int32_t index)
{
    String face;
    float size = 0;
    std::int32_t style = 0;
    ThrowIfFailed(GetSystemFont(face, size, style));

    LControlFactory& factory = GetControlFactory();
    if (const Result result = factory.SetCurrentSkinIndex(index); Failed(result))
        return result;
    factory.GetCurrentSkinFont(face, size, style);
    mDefaultFont = LFont::Get(face, size, style);

    for (const RCPtr<LRootWindow>& window : RootWindows(mRootWindows))
        ApplySkinTo(*window);

    if (const IniFileHandle file = GetSettingsFile(SettingsFileKind::User))
        GetSettingsManager().SetIniValueInt(file, kSkinIndexKey, index);
    return S_OK;
}

void LFrameworkApp::ApplySkinTo(LRootWindow& window)
{
    const LBusyScope busy(L"Loading Skin...");
    const bool wasActive = window.IsActive();
    if (wasActive)
        window.ResetInput();

    GetControlFactory().ApplySkinToControl(window.GetMainControl().Get());
    window.InvalidateClientArea();

    if (wasActive)
        window.RestoreFocus();
}

// Root windows

RCPtr<LRootWindow> LFrameworkApp::GetMainRootWindow() const
{
    return mRootWindows.empty() ? nullptr : mRootWindows.front();
}

RCPtr<LRootWindow> LFrameworkApp::GetActiveRootWindow() const
{
    const auto active =
        std::find_if(mRootWindows.rbegin(), mRootWindows.rend(), [](const auto& window) { return window->IsActive(); });
    return active == mRootWindows.rend() ? nullptr : *active;
}

RCPtr<LRootWindow> LFrameworkApp::GetActiveOrMainRootWindow() const
{
    const RCPtr<LRootWindow> active = GetActiveRootWindow();
    return active ? active : GetMainRootWindow();
}

Platform::Window* LFrameworkApp::GetOwnerWindow() const
{
    const RCPtr<LRootWindow> window = GetActiveOrMainRootWindow();
    return window && window->GetWindowServices() ? window->GetWindowServices()->GetHandle() : nullptr;
}

void LFrameworkApp::AddRootWindow(const RCPtr<LRootWindow>& window)
{
    if (window && std::ranges::find(mRootWindows, window) == mRootWindows.end())
        mRootWindows.push_back(window);
    LMeasurementRenderer::SetCurrent(GetRenderer().Get());
}

void LFrameworkApp::RemoveRootWindow(const RCPtr<LRootWindow>& window)
{
    // `window` may be an element of the list.
    const RCPtr<LRootWindow> removed = window;
    std::erase(mRootWindows, removed);
}

RCPtr<LRenderer> LFrameworkApp::GetRenderer() const
{
    return mRootWindows.empty() ? nullptr : mRootWindows.front()->GetRenderer();
}

// Status text

RCPtr<IStatusBar> LFrameworkApp::GetStatusBar() const
{
    return nullptr;
}

Result LFrameworkApp::SetStatusText(const String& text, bool atOnce)
{
    const RCPtr<IStatusBar> bar = GetStatusBar();
    if (mRootWindows.empty() || !bar)
        return E_FAIL;
    return atOnce ? bar->SetStatusText(text) : bar->PostStatusText(text);
}

Result LFrameworkApp::ResetStatusText(bool atOnce)
{
    const RCPtr<IStatusBar> bar = GetStatusBar();
    return bar ? SetStatusText(bar->GetStatusText(), atOnce) : E_FAIL;
}

// Pointer

LIntPoint LFrameworkApp::GetCursorPosition() const
{
    if (const RCPtr<LRootWindow> active = GetActiveRootWindow())
        return active->GetWindowServices()->ClientToScreen(active->GetMousePosition());
    return ToIntPoint(mDesktop.GetPointerPosition());
}

MouseButtons LFrameworkApp::GetMouseButtons() const
{
    if (const RCPtr<LRootWindow> active = GetActiveRootWindow())
        return active->GetMouseButtons();

    const auto held = [this](VirtualKey key, MouseButton button) {
        return IsKeyDown(key).down ? ButtonBit(button) : 0;
    };
    return held(VirtualKey::LeftButton, MouseButton::Left) | held(VirtualKey::MiddleButton, MouseButton::Middle) |
           held(VirtualKey::RightButton, MouseButton::Right);
}

} // namespace Kio
