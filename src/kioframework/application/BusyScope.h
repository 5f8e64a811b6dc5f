#pragma once

#include "kioframework/application/RootWindow.h"

namespace Kio {

/// Shows the wait cursor and a status text for the length of a scope. At least one root window must exist.
class LBusyScope {
public:
    /// Runs one idle pass, so that the text is shown before the work starts.
    explicit LBusyScope(const String& statusText);
    ~LBusyScope();

    LBusyScope(const LBusyScope&) = delete;
    LBusyScope& operator=(const LBusyScope&) = delete;

private:
    LBusyScope();

    const RCPtr<LRootWindow> mWindow;
    const CursorHandle mSavedCursor;
};

} // namespace Kio
