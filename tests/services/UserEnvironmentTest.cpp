/*
 * Sets environment variables and checks the folders and the locale derived from them. Each change
 * goes through the fixture, which remembers what was there before and puts it back when the test
 * ends, so other tests in the process see the environment unchanged.
 */
#include "platform/system/Folders.h"
#include "platform/system/Locale.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

class UserEnvironmentTest : public testing::Test {
protected:
    ~UserEnvironmentTest() override
    {
        for (const auto& [name, value] : mSaved)
            Apply(name, value ? value->c_str() : nullptr);
    }

    /// A null value removes the variable.
    void Set(const std::string& name, const char* value)
    {
        const char* old = std::getenv(name.c_str());
        // Only the first call for a name stores anything, so setting a variable repeatedly still
        // restores its original value. An empty optional records that it did not exist.
        mSaved.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const char* value)
    {
        value ? setenv(name.c_str(), value, true) : unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> mSaved;
};

TEST_F(UserEnvironmentTest, FoldersFollowTheXdgVariablesAndFallBackToTheHomeFolder)
{
    Set("HOME", "/home/ada");
    Set("XDG_CONFIG_HOME", "/settings");
    // A relative path is ignored, and so is a runtime folder that does not exist; with the cache
    // variable removed, the latter ends at .cache in the home folder.
    Set("XDG_DATA_HOME", "not/absolute");
    Set("XDG_RUNTIME_DIR", "/no/such/folder");
    Set("XDG_CACHE_HOME", nullptr);
    EXPECT_EQ(UserConfigFolder(), "/settings");
    EXPECT_EQ(UserDataFolder(), "/home/ada/.local/share");
    EXPECT_EQ(UserRuntimeFolder(), "/home/ada/.cache");

    Set("XDG_RUNTIME_DIR", "/");
    EXPECT_EQ(UserRuntimeFolder(), "/");
}

TEST_F(UserEnvironmentTest, LocaleComesFromTheMostSpecificVariable)
{
    // An empty LC_ALL counts as unset, so zh_TW wins. The first entry of LANGUAGE beats LANG,
    // except when LC_ALL is C.UTF-8.
    const struct {
        const char *language, *all, *messages, *lang;
        LocaleId id;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, 0x0409},       {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", 0x0C07},
        {nullptr, nullptr, nullptr, "de_LU.UTF-8", 0x0407}, {nullptr, nullptr, nullptr, "tlh_XX", 0x0409},
        {nullptr, "", "zh_TW.UTF-8", "de_DE", 0x0404},      {nullptr, "ja_JP", "zh_TW", "de_DE", 0x0411},
        {"fr:en", nullptr, nullptr, "de_DE", 0x040C},       {"fr:en", "C.UTF-8", nullptr, "de_DE", 0x0409},
    };
    for (const auto& [language, all, messages, lang, id] : cases) {
        Set("LANGUAGE", language);
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
        EXPECT_EQ(UserLocaleId(), id);
    }
}

} // namespace
} // namespace Platform
