#pragma once

#include "support/ui/TestSkin.h"

// Skins of the fields that take typing, and of the tooltip.

namespace Testing {

/// A framed number field of 60 by 24: its "textBox", and at the right "buttonUp" above "buttonDown".
SkinControl NumberBox(const std::string& name, const Kio::LIntPoint& position);

/// The top-level "toolTip": yellow, floating, and as large as its text.
SkinControl ToolTip();

/// The application's string table with Ctrl+X, Ctrl+C and Ctrl+V, and a key for deleting.
StringTables EditHotKeys();

} // namespace Testing
