#pragma once

#include "kioframework/utilities/storage/String.h"

namespace Kio {

class LControl;

/// The text of a key in the control's own string table; empty when the table or the key is missing.
String GetTableText(const LControl& owner, const String& key);

} // namespace Kio
