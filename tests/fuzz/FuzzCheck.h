#pragma once

#include "kioframework/objectbase/SourceLocation.h"

#include <cstdio>
#include <cstdlib>

namespace Testing {

/// Ends the process, so that the fuzzer keeps the input, when a statement that must hold after it does not.
inline void Require(bool holds, const char* statement, Kio::SourceLocation where = Kio::SourceLocation::current())
{
    if (holds)
        return;
    std::fprintf(stderr, "%s:%u: does not hold: %s\n", where.file_name(), static_cast<unsigned>(where.line()),
                 statement);
    std::abort();
}

} // namespace Testing
