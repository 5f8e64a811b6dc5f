#pragma once

#include <cstdint>

namespace Platform {

/// The system's number for a thread. It is valid while the thread runs.
using ThreadId = std::int32_t;

ThreadId CurrentThreadId();

/// Sets a thread's priority relative to the main thread's: above 0 is more urgent, below 0 less. False when the
/// system refuses, as it does any rise for a process without privileges.
bool SetThreadPriority(ThreadId thread, int priority);

} // namespace Platform
