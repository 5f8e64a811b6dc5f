#include "platform/system/Locale.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace Platform {
namespace {

struct NamedLocale {
    std::string_view name;
    LocaleId id;
};

// A bare language stands for its main region.
constexpr NamedLocale kLocales[] = {
    {"cs", 0x0405},    {"da", 0x0406},    {"de", 0x0407},    {"de_AT", 0x0C07}, {"de_CH", 0x0807}, {"el", 0x0408},
    {"en", 0x0409},    {"en_AU", 0x0C09}, {"en_CA", 0x1009}, {"en_GB", 0x0809}, {"en_IE", 0x1809}, {"en_NZ", 0x1409},
    {"es", 0x0C0A},    {"es_AR", 0x2C0A}, {"es_MX", 0x080A}, {"fi", 0x040B},    {"fr", 0x040C},    {"fr_BE", 0x080C},
    {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C}, {"hu", 0x040E},    {"it", 0x0410},    {"it_CH", 0x0810}, {"ja", 0x0411},
    {"ko", 0x0412},    {"nb", 0x0414},    {"nl", 0x0413},    {"nl_BE", 0x0813}, {"pl", 0x0415},    {"pt", 0x0816},
    {"pt_BR", 0x0416}, {"ru", 0x0419},    {"sv", 0x041D},    {"tr", 0x041F},    {"uk", 0x0422},    {"zh", 0x0804},
    {"zh_HK", 0x0C04}, {"zh_MO", 0x1404}, {"zh_SG", 0x1004}, {"zh_TW", 0x0404},
};

std::string_view Before(std::string_view text, std::string_view separators)
{
    return text.substr(0, text.find_first_of(separators));
}

std::string_view FirstSetVariable(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return {};
}

} // namespace

LocaleId LocaleIdFromName(std::string_view name)
{
    for (const std::string_view candidate : {Before(name, ".@"), Before(name, "_.@")}) {
        const auto found = std::find_if(std::begin(kLocales), std::end(kLocales),
                                        [&](const NamedLocale& locale) { return locale.name == candidate; });
        if (found != std::end(kLocales))
            return found->id;
    }
    return kEnglishLocaleId;
}

LocaleId UserLocaleId()
{
    // As in gettext, LANGUAGE (a list of preferences) comes first, but only once some locale has been chosen.
    const std::string_view locale = Before(FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}), ".@");
    const bool isChosen = !locale.empty() && locale != "C" && locale != "POSIX";
    const std::string_view preferred = Before(FirstSetVariable({"LANGUAGE"}), ":");
    return LocaleIdFromName(isChosen && !preferred.empty() ? preferred : locale);
}

} // namespace Platform
