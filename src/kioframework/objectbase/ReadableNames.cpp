#include "kioframework/objectbase/ReadableNames.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>

namespace Kio {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// Template parameters and what they stand for.
using Bindings = std::map<std::string_view, std::string_view>;

bool IsNameCharacter(char c)
{
    return c == '_' || c == ':' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool NamesClass(std::string_view word)
{
    static constexpr std::array<std::string_view, 18> kKeywords = {
        "bool", "char", "char8_t", "char16_t", "char32_t", "const",    "double", "false",    "float",
        "int",  "long", "short",   "signed",   "true",     "unsigned", "void",   "volatile", "wchar_t"};
    const bool isNumber = word.front() >= '0' && word.front() <= '9';
    const bool continuesName = word.starts_with("::");
    return !isNumber && !continuesName && std::ranges::find(kKeywords, word) == kKeywords.end();
}

std::string WithoutAnonymousNamespaces(std::string_view name)
{
    std::string result(name);
    for (const std::string_view marker : {"{anonymous}::", "(anonymous namespace)::"})
        for (std::size_t at = result.find(marker); at != kNone; at = result.find(marker, at))
            result.erase(at, marker.size());
    return result;
}

/// Writes "class " before every class and fills in template parameters. `depth` counts open angle brackets; at depth
/// 0 the text is the name of a function, which gets no prefix.
void AppendSpelled(std::string& out, std::string_view text, int depth, const Bindings& bindings = {})
{
    while (!text.empty()) {
        const auto length = static_cast<std::size_t>(std::ranges::find_if_not(text, IsNameCharacter) - text.begin());
        const std::string_view token = text.substr(0, std::max<std::size_t>(length, 1));
        text.remove_prefix(token.size());

        if (const auto bound = bindings.find(token); depth > 0 && bound != bindings.end()) {
            AppendSpelled(out, bound->second, depth);
            continue;
        }
        if (token == " " && out.ends_with(','))
            continue;
        if (token == ">" && out.ends_with('>'))
            out += ' ';
        if (length > 0 && depth > 0 && !out.ends_with('&') && NamesClass(token))
            out += "class ";
        out += token;
        depth += (token == "<") - (token == ">");
    }
}

/// Takes " [with T = int; U = bool]" off the end of a signature.
Bindings TakeBindings(std::string_view& signature)
{
    constexpr std::string_view kStart = " [with ";
    constexpr std::string_view kEquals = " = ";
    const std::size_t start = signature.find(kStart);
    if (start == kNone)
        return {};
    std::string_view list = signature.substr(start + kStart.size());
    signature = signature.substr(0, start);

    Bindings bindings;
    for (std::size_t equals = list.find(kEquals); equals != kNone; equals = list.find(kEquals)) {
        // A parameter that is a value comes with its type: "unsigned int N = 4".
        const std::string_view declaration = list.substr(0, equals);
        list.remove_prefix(equals + kEquals.size());
        const std::string_view value = list.substr(0, std::min(list.find(';'), list.rfind(']')));
        bindings.emplace(declaration.substr(declaration.rfind(' ') + 1), value);
    }
    return bindings;
}

struct FunctionName {
    std::string_view name;
    /// "operator<=" and the like, kept apart because its symbols are not brackets.
    std::string_view operatorName;
};

/// What stands between the return type and the parameter list.
FunctionName FindFunctionName(std::string_view signature)
{
    constexpr std::string_view kOperator = "operator";
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at < signature.size(); ++at) {
        const std::string_view name = signature.substr(start, at - start);
        const std::string_view rest = signature.substr(at);
        if (depth == 0 && (name.empty() || name.ends_with("::")) && rest.starts_with(kOperator)) {
            // The symbol has at least one character, which for a call operator is itself a parenthesis.
            return {name, rest.substr(0, rest.find('(', kOperator.size() + 1))};
        }
        if (depth == 0 && rest.front() == '(')
            return {name, {}};
        if (depth == 0 && (rest.front() == ' ' || rest.front() == '*' || rest.front() == '&'))
            start = at + 1;
        depth += (rest.front() == '<') - (rest.front() == '>');
    }
    return {signature.substr(start), {}};
}

} // namespace

std::string GetReadableTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string result;
    AppendSpelled(result, WithoutAnonymousNamespaces(demangled ? demangled.get() : type.name()), 1);
    return result;
}

std::string GetQualifiedMethodName(std::string_view signature)
{
    const std::string plain = WithoutAnonymousNamespaces(signature);
    signature = plain;
    const Bindings bindings = TakeBindings(signature);
    const FunctionName function = FindFunctionName(signature);

    std::string result;
    AppendSpelled(result, function.name, 0, bindings);
    return result.append(function.operatorName);
}

} // namespace Kio
