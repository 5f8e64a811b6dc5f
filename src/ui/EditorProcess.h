#pragma once

#include "kioframework/controlbase/ControlFactory.h"

#include <string>

namespace Platform {
class Desktop;
class SingleInstance;
} // namespace Platform

/// One start of the program, from the command line to the exit status.
class EditorProcess {
public:
    /// The command line is UTF-8, with a blank between its words.
    EditorProcess(Platform::Desktop& desktop, std::string commandLine);

    /// Runs the editor until the user ends it, or brings an editor that runs already to the front. Either gives
    /// EXIT_SUCCESS. A failure, at the start or later, is reported in a message box and gives EXIT_FAILURE.
    [[nodiscard]] int Run();

private:
    Kio::Result RunAsFirstInstance(Platform::SingleInstance& instance);
    /// Fills the control factory. Throws on failure.
    void LoadWhileGtkStarts(std::int32_t localeId);
    void ShowStartupError() const;

    Platform::Desktop& mDesktop;
    const std::string mCommandLine;
    Kio::RCPtr<Kio::LControlFactory> mControlFactory;
};
