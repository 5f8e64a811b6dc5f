#pragma once

#include "kioframework/utilities/storage/String.h"

#include <cstdint>

namespace Kio {

/// Why a document could not be parsed, and where.
struct ParseError {
    String text;
    std::int32_t line = 0;
};

} // namespace Kio
