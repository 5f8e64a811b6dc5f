#include "kioframework/application/BusyScope.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/objectbase/Exception.h"

namespace Kio {
namespace {

RCPtr<LRootWindow> RequireWindow()
{
    RCPtr<LRootWindow> window = LFrameworkApp::Get().GetActiveOrMainRootWindow();
    if (!window)
        ThrowNullPointer("There is no root window");
    return window;
}

} // namespace

LBusyScope::LBusyScope()
    : mWindow(RequireWindow()), mSavedCursor(mWindow->SetCursor(LFrameworkApp::GetCursorHandle(CursorName::kWait)))
{
}

// Delegates, so that the destructor puts the cursor back should the idle pass throw.
LBusyScope::LBusyScope(const String& statusText) : LBusyScope()
{
    LFrameworkApp::Get().SetStatusText(statusText, true);
    LFrameworkApp::Get().OnIdle(true);
}

LBusyScope::~LBusyScope()
{
    mWindow->SetCursor(mSavedCursor);
    LFrameworkApp::Get().ResetStatusText(false);
}

} // namespace Kio
