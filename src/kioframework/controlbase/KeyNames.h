#pragma once

#include "kioframework/utilities/storage/String.h"
#include "platform/window/VirtualKey.h"

#include <optional>
#include <string_view>

namespace Kio {

/// The key of a hot-key token, given in upper case and without its "VKEY_".
std::optional<Platform::VirtualKey> FindKeyByToken(std::wstring_view token);

/// What a menu calls the key; empty when it has no such name.
String GetKeyDisplayName(Platform::VirtualKey key);

} // namespace Kio
