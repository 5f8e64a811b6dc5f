/*
 * Builds the text of the framework's exceptions and throws them. The public functions pick a kind
 * and a standard exception type and pass the caller's source location to Throw, which joins the
 * parts and throws the matching Exception<E>.
 */
#include "kioframework/objectbase/Exception.h"

#include "kioframework/objectbase/ReadableNames.h"

#include <cstdio>

namespace Kio {

namespace {

std::string Join(std::string_view first, std::string_view second)
{
    // An empty second part adds no separator, so a missing message leaves no gap: "Logic Error" is
    // followed directly by the method name.
    std::string text(first);
    if (!second.empty())
        text.append(" : ").append(second);
    return text;
}

template <class E>
[[noreturn]] void Throw(std::string_view kind, std::string_view message, const SourceLocation& where)
{
    std::string text = Join(kind, message);
    text = Join(text, GetQualifiedMethodName(where.function_name()));
    text = Join(text, where.file_name());
    throw Exception<E>(Join(text, "Line " + std::to_string(where.line())));
}

} // namespace

const char* ExceptionBase::GetMessage() const
{
    // A cast across to a sibling base, which works only because the complete object also derives
    // from std::exception; otherwise the reference cast throws std::bad_cast.
    return dynamic_cast<const std::exception&>(*this).what();
}

std::string ResultToString(Result result)
{
    // Sized by the longest possible text: 12 characters of prefix, 8 hexadecimal digits and the
    // terminator make 21.
    char text[sizeof "KIORESULT = FFFFFFFF"];
    std::snprintf(text, sizeof text, "KIORESULT = %X", static_cast<std::uint32_t>(result));
    return text;
}

void ThrowLogicError(std::string_view message, SourceLocation where)
{
    Throw<std::logic_error>("Logic Error", message, where);
}

void ThrowRuntimeError(std::string_view message, SourceLocation where)
{
    Throw<std::runtime_error>("Runtime Error", message, where);
}

void ThrowOutOfRange(std::string_view message, SourceLocation where)
{
    Throw<std::out_of_range>("Out of Range", message, where);
}

void ThrowDomainError(std::string_view message, SourceLocation where)
{
    Throw<std::domain_error>("Domain Error", message, where);
}

void ThrowInvalidArgument(std::string_view message, SourceLocation where)
{
    Throw<std::invalid_argument>("Invalid Argument", message, where);
}

void ThrowNullPointer(std::string_view message, SourceLocation where)
{
    ThrowRuntimeError(Join("Null Pointer", message), where);
}

void ThrowFailedResult(Result result, SourceLocation where)
{
    Throw<FailedResultException>("Failed Result", ResultToString(result), where);
}

} // namespace Kio
