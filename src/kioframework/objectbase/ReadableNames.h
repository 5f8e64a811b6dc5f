#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Kio {

/// A type as messages spell it: "class Kio::LHolder<class Kio::LFont>". Run-time type information does not tell
/// classes, structures and enumerations apart, so all three read "class".
std::string GetReadableTypeName(const std::type_info& type);

/// Reduces the compiler's signature of a function to "Kio::ConstRCPtr<class Kio::LFont>::Unshare". A lambda is known
/// by the function around it.
std::string GetQualifiedMethodName(std::string_view signature);

} // namespace Kio
