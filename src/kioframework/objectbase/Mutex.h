#pragma once

#include <mutex>

namespace Kio {

/// The framework's lock; hold it with std::scoped_lock. The thread that holds it may take it again.
using Mutex = std::recursive_mutex;

} // namespace Kio
