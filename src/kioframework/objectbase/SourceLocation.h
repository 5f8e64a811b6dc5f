#pragma once

#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
#else
#include <experimental/source_location>
#endif

namespace Kio {

#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
// Clang has std::source_location only from version 15. This one knows a function by its unqualified name alone.
using SourceLocation = std::experimental::source_location;
#endif

} // namespace Kio
