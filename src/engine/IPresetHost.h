#pragma once

#include "kioframework/objectbase/Forward.h"

namespace Kio {

/// What the preset manager needs of the application.
class IPresetHost {
public:
    /// Shows a modal box with an error icon and an OK button. Both texts are named by their string-table keys.
    virtual void ShowErrorBox(const String& textKey, const String& captionKey) = 0;

    /// Stores a text in the user's settings file.
    virtual void SetUserSetting(const String& key, const String& value) = 0;

protected:
    ~IPresetHost() = default;
};

} // namespace Kio
