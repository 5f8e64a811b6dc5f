/*
 * Runs a job so that a std::exception becomes a debug line and E_FAIL; any other thrown type
 * terminates the process through noexcept.
 */
#include "kioframework/threading/ThreadWorker.h"

#include "kioframework/debug/DebugOutput.h"

#include <exception>

namespace Kio {

Result LThreadWorker::RunGuarded(const RCPtr<LRefCountedObject>& argument) noexcept
{
    try {
        return Run(argument);
    } catch (const std::exception& error) {
        DebugOutput::Get().Write(std::string("A background job failed: ") + error.what() + '\n');
        return E_FAIL;
    }
}

} // namespace Kio
