#pragma once

#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// What the application needs of a status bar.
class IStatusBar : public virtual LRefCountedObject {
public:
    virtual String GetStatusText() const = 0;
    /// Shows the text at once.
    virtual Result SetStatusText(const String& text) = 0;
    /// Shows the text at the next idle pass.
    virtual Result PostStatusText(const String& text) = 0;
};

} // namespace Kio
