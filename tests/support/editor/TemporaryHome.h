#pragma once

#include "support/system/TemporaryFolder.h"

#include <map>
#include <optional>

namespace Testing {

/// While this lives, the process and the programs that it starts have a user of their own: no settings yet, and no
/// editor running.
class TemporaryHome : public TemporaryFolder {
public:
    TemporaryHome();
    ~TemporaryHome();

    /// Where the editor keeps the user's settings.
    std::filesystem::path GetUserSettingsFile() const;

private:
    std::map<const char*, std::optional<std::string>> mFormerEnvironment;
};

} // namespace Testing
