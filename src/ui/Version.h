#pragma once

#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// What the program says about itself. The values are set once, in the top CMakeLists.txt.
struct Version {
    static String GetCompanyName();
    static String GetProductName();
    /// Such as "1.0.0".
    static String GetProductVersion();
    static String GetLegalCopyright();
};

} // namespace Kio
