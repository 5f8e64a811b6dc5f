/*
 * Opens the desktop, joins the arguments into one command line and lets EditorProcess turn both
 * into the exit status.
 */
#include "platform/window/Desktop.h"
#include "ui/EditorProcess.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    constexpr const char* kProgramName = "lumet-editor";

    const std::unique_ptr<Platform::Desktop> desktop = Platform::OpenDesktop(kProgramName);
    // Without a display no message box can appear, so the failure goes to standard error.
    if (!desktop) {
        std::cerr << kProgramName << ": cannot open the display\n";
        return EXIT_FAILURE;
    }

    std::string commandLine;
    // Includes argv[0]. Word limits are lost: an argument "b c" reads like two.
    for (int index = 0; index < argc; ++index)
        commandLine.append(index > 0 ? " " : "").append(argv[index]);
    return EditorProcess(*desktop, commandLine).Run();
}
