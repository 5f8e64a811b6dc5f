#pragma once

#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/settings/IniFileManagerProxy.h"

namespace Kio {

/// The settings object that the application makes at start-up and shares.
class LIniFileManager final : public CIniFileManagerProxy, public LRefCountedObject {};

} // namespace Kio
