#pragma once

#include "kioframework/objectbase/RCPtr.h"

namespace Kio {

/// A job that a threader or a thread pool runs on a thread of its own.
class LThreadWorker : public virtual LRefCountedObject {
public:
    /// The argument is the one that the job was started with, and may be null.
    virtual Result Run(const RCPtr<LRefCountedObject>& argument) = 0;

    /// Run, for the top of a thread: an exception is written to the debug output and gives E_FAIL.
    Result RunGuarded(const RCPtr<LRefCountedObject>& argument) noexcept;
};

} // namespace Kio
