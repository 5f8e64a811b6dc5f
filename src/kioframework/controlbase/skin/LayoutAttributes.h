#pragma once

#include "kioframework/controlbase/skin/LayoutDescriptor.h"

namespace Kio {

class XmlAttributes;

/// Reads the layout attributes of a "SubControl"; an absent one leaves its value as it is. A top-level control is a
/// window's content, so it takes neither a tab stop nor its visibility from the skin.
void ReadLayout(const XmlAttributes& attributes, bool isTopLevel, Layout& layout);

} // namespace Kio
