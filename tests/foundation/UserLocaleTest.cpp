#include "kioframework/utilities/storage/NumberFormat.h"
#include "support/system/ChildProcess.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <clocale>

namespace Kio {
namespace {

/// Runs in Turkish, which has a decimal comma and does not pair "I" with "i". The locale is compiled for the
/// occasion, since few machines have it installed.
class UserLocale : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(mFolder);
        Testing::ChildProcess compiler({"localedef", "-i", "tr_TR", "-f", "ISO-8859-9", mFolder / "tr_TR"});
        ASSERT_EQ(compiler.Wait(), 0) << compiler.GetErrors();
        setenv("LOCPATH", mFolder.c_str(), true);
        std::setlocale(LC_ALL, "tr_TR");
        unsetenv("LOCPATH");
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        std::filesystem::remove_all(mFolder);
    }

private:
    const std::filesystem::path mFolder = testing::TempDir() + "lumet-locale-" + std::to_string(getpid());
};

TEST_F(UserLocale, DoesNotReachNumbersOrLetterCase)
{
    EXPECT_EQ(FormatDouble(1.5, 1), L"1.5");
    EXPECT_EQ(String(L"1.5").ToDouble(), 1.5);
    EXPECT_EQ(String(L"MIDI").ToLower(), L"midi");
    EXPECT_EQ(String::Format(L"%s", "é"), L"é");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the user's locale stays in force";
}

} // namespace
} // namespace Kio
