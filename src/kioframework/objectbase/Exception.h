#pragma once

#include "kioframework/objectbase/Result.h"
#include "kioframework/objectbase/SourceLocation.h"

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kio {

/// Marks an exception as the framework's. Every class derived from it is also a std::exception.
struct ExceptionBase {
    virtual ~ExceptionBase() = default;

    /// The same text as what().
    virtual const char* GetMessage() const;
};

/// A standard exception E thrown by the framework. Use the Throw functions below to make one.
template <class E>
class Exception : public E, public ExceptionBase {
public:
    explicit Exception(const std::string& message) : E(message) {}
};

template <>
class Exception<std::bad_alloc> : public std::bad_alloc, public ExceptionBase {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

/// A call returned a failing Result. Deliberately neither a runtime error nor a logic error.
class FailedResultException : public std::exception {
public:
    explicit FailedResultException(std::string message) : mMessage(std::move(message)) {}

    const char* what() const noexcept override { return mMessage.c_str(); }

private:
    std::string mMessage;
};

/// "KIORESULT = 80004005"
std::string ResultToString(Result result);

// Each of these throws an Exception<E> that reads "<kind> : <message> : <calling method> : <file> : Line <n>".
// The message is UTF-8 and may be left out.

[[noreturn]] void ThrowLogicError(std::string_view message = {}, SourceLocation where = SourceLocation::current());
[[noreturn]] void ThrowRuntimeError(std::string_view message = {}, SourceLocation where = SourceLocation::current());
[[noreturn]] void ThrowOutOfRange(std::string_view message = {}, SourceLocation where = SourceLocation::current());
[[noreturn]] void ThrowDomainError(std::string_view message = {}, SourceLocation where = SourceLocation::current());
[[noreturn]] void ThrowInvalidArgument(std::string_view message = {}, SourceLocation where = SourceLocation::current());

/// A required object is missing: "Runtime Error : Null Pointer : <message> : ...".
[[noreturn]] void ThrowNullPointer(std::string_view message = {}, SourceLocation where = SourceLocation::current());

/// Throws Exception<FailedResultException>: "Failed Result : KIORESULT = <code> : ...".
[[noreturn]] void ThrowFailedResult(Result result, SourceLocation where = SourceLocation::current());

/// Passes a successful result through.
inline Result ThrowIfFailed(Result result, SourceLocation where = SourceLocation::current())
{
    if (Failed(result))
        ThrowFailedResult(result, where);
    return result;
}

} // namespace Kio
