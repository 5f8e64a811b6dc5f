#pragma once

#include "support/system/TemporaryFolder.h"

namespace Testing {

/// Puts the process into Turkish, which has a decimal comma and does not pair "I" with "i", until this object goes.
/// The locale is compiled for the occasion, since few machines have it installed. Throws when that fails.
class TurkishLocale {
public:
    TurkishLocale();
    ~TurkishLocale();

private:
    TemporaryFolder mFolder;
};

} // namespace Testing
