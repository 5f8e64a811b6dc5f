/*
 * Checks the text and the class of thrown exceptions, and the shortening of compiler signatures to
 * qualified method names. Messages are built as kind, optional text, then throw site, joined by "
 * : ". The site uses the shortened name, so the signature cases at the end cover the part of the
 * message that varies with the compiler.
 */
#include "kioframework/objectbase/Exception.h"

#include "kioframework/objectbase/ReadableNames.h"

#include <gmock/gmock.h>

namespace Kio {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

struct Thrower {
    // Fail must stay on the line right after this one, because the expected line number is
    // computed from here.
    static constexpr int kLine = __LINE__ + 1;
    static void Fail(std::string_view message) { ThrowRuntimeError(message); }
};

TEST(Exception, MessageNamesTheThrowSite)
{
    const std::string method = std::string_view(SourceLocation::current().function_name()) == "TestBody"
                                   ? "Fail" // A compiler without qualified names.
                                   : "Kio::Thrower::Fail";
    const std::string site = method + " : " __FILE__ " : Line " + std::to_string(Thrower::kLine);
    EXPECT_THAT([] { Thrower::Fail("no"); }, ThrowsMessage<std::runtime_error>("Runtime Error : no : " + site));
    // An empty message drops out together with its separator.
    EXPECT_THAT([] { Thrower::Fail(""); }, ThrowsMessage<std::runtime_error>("Runtime Error : " + site));
}

TEST(Exception, EachKindIsCaughtAsItsStandardClass)
{
    EXPECT_THAT([] { ThrowLogicError("a"); }, ThrowsMessage<std::logic_error>(StartsWith("Logic Error : a : ")));
    EXPECT_THAT([] { ThrowOutOfRange("a"); }, ThrowsMessage<std::out_of_range>(StartsWith("Out of Range : a : ")));
    EXPECT_THAT([] { ThrowDomainError("a"); }, ThrowsMessage<std::domain_error>(StartsWith("Domain Error : a : ")));
    EXPECT_THAT([] { ThrowInvalidArgument("a"); },
                ThrowsMessage<std::invalid_argument>(StartsWith("Invalid Argument : a : ")));
    // A null pointer has no standard class of its own; it arrives as a runtime error with a second
    // prefix.
    EXPECT_THAT([] { ThrowNullPointer("a"); },
                ThrowsMessage<std::runtime_error>(StartsWith("Runtime Error : Null Pointer : a : ")));
}

TEST(Exception, OnlyANegativeResultThrows)
{
    // S_FALSE is 1, so it counts as success and is handed back to the caller.
    EXPECT_EQ(ThrowIfFailed(S_FALSE), S_FALSE);
    EXPECT_EQ(ResultToString(0x1F), "KIORESULT = 1F");
    try {
        ThrowIfFailed(E_OUTOFMEMORY);
        FAIL();
    } catch (const ExceptionBase& exception) {
        EXPECT_THAT(exception.GetMessage(), StartsWith("Failed Result : KIORESULT = 8007000E : "));
        EXPECT_TRUE(dynamic_cast<const FailedResultException*>(&exception));
        // A failed result is not a std::runtime_error, so handlers for that class do not catch it;
        // ExceptionBase does.
        EXPECT_FALSE(dynamic_cast<const std::runtime_error*>(&exception));
    }
}

TEST(ReadableNames, SignatureIsReducedToTheQualifiedName)
{
    // The cases mix what a simple search for brackets or spaces would trip over: a function
    // pointer inside template arguments, operators whose names contain < or (), and a lambda
    // suffix. Values listed after "with" replace the parameters, class types gain the word class,
    // and N = 256 becomes a bare 256. The anonymous namespace is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"virtual void LDeviceView::Initialize()", "LDeviceView::Initialize"},
        {"Kio::LGLRenderer::~LGLRenderer()", "Kio::LGLRenderer::~LGLRenderer"},
        {"static const std::map<int, void (*)()>& Kio::{anonymous}::Table::Get(int)", "Kio::Table::Get"},
        {"const char *Kio::Name(int)", "Kio::Name"},
        {"Kio::LKnob::Turn(int)::<lambda(int)>", "Kio::LKnob::Turn"},
        {"bool Kio::Key::operator<(const Kio::Key&) const", "Kio::Key::operator<"},
        {"void Kio::Job::operator()(int)", "Kio::Job::operator()"},
        {"void Kio::ConstRCPtr<T>::Unshare() [with T = Kio::LHolder<bool>]",
         "Kio::ConstRCPtr<class Kio::LHolder<bool> >::Unshare"},
        {"R Kio::Queue<T, N>::Take() [with T = const Item; unsigned int N = 256; R = int]",
         "Kio::Queue<const class Item,256>::Take"},
        {"", ""},
    };
    for (const auto& [signature, name] : cases)
        EXPECT_EQ(GetQualifiedMethodName(signature), name);
}

} // namespace
} // namespace Kio
