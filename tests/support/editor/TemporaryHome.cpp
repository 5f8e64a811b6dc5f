#include "support/editor/TemporaryHome.h"

#include <cstdlib>

namespace Testing {

// Points three XDG variables at new folders inside the temporary one, which the base class has
// already set up.
TemporaryHome::TemporaryHome()
{
    for (const auto& [variable, folder] :
         {std::pair{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "runtime"}}) {
        const char* former = std::getenv(variable);
        // Copied, because `setenv` may invalidate what `getenv` returned. An unset variable is
        // kept apart from an empty one.
        mFormerEnvironment[variable] = former ? std::optional<std::string>(former) : std::nullopt;
        std::filesystem::create_directory(*this / folder);
        setenv(variable, (*this / folder).c_str(), 1);
    }
}

// Runs before the base destructor, so the environment is restored before the base class cleans up.
TemporaryHome::~TemporaryHome()
{
    for (const auto& [variable, former] : mFormerEnvironment) {
        if (former)
            setenv(variable, former->c_str(), 1);
        else
            unsetenv(variable);
    }
}

std::filesystem::path TemporaryHome::GetUserSettingsFile() const
{
    return *this / "config/Vurn/Yorvo Lumet Favorites Editor/UserSettings.ini";
}

} // namespace Testing
