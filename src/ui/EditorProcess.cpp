#include "ui/EditorProcess.h"

#include "kioframework/debug/DebugOutput.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/ScopeExit.h"
#include "platform/graphics/Text.h"
#include "platform/system/Locale.h"
#include "platform/system/SingleInstance.h"
#include "platform/window/Desktop.h"
#include "ui/Application.h"
#include "ui/DebugSwitch.h"
#include "ui/Version.h"

#include <cstdlib>
#include <future>

using namespace Kio;

namespace {

void LogFailure(const std::exception& failure)
{
    DebugOutput::Get().Write(std::string(failure.what()) + '\n');
}

} // namespace

EditorProcess::EditorProcess(Platform::Desktop& desktop, std::string commandLine)
    : mDesktop(desktop), mCommandLine(std::move(commandLine))
{
}

int EditorProcess::Run()
{
    try {
        Platform::SingleInstance instance(std::string(LApplication::kMainWindowClassName) + "Prevent");
        if (!instance.IsFirst() && instance.SendToFirst(mCommandLine))
            return EXIT_SUCCESS;
        return Succeeded(RunAsFirstInstance(instance)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        LogFailure(failure);
        ShowStartupError();
        return EXIT_FAILURE;
    }
}

Result EditorProcess::RunAsFirstInstance(Platform::SingleInstance& instance)
{
    ApplyDebugSwitch(mCommandLine, DebugOutput::Get());

    const auto localeId = static_cast<std::int32_t>(Platform::UserLocaleId());
    mControlFactory = MakeRC<LControlFactory>(Version::GetProductName());
    LoadWhileGtkStarts(localeId);

    const auto application = MakeRC<LApplication>(mDesktop, mControlFactory, String(mCommandLine), localeId);
    const ScopeExit shutDown([&] { application->RunApplicationShutdown(); });
    application->Start();
    application->ListenForSecondStarts(instance);
    return application->RunApplication();
}

void EditorProcess::LoadWhileGtkStarts(std::int32_t localeId)
{
    // The first frame waits for the fonts, the skins and the desktop, which need not wait for each other: the fonts are
    // read in the background, the skins on threads of their own, and meanwhile this one asks the desktop for its font
    // and the memory of the frames.
    Platform::PrepareFonts();
    std::future<Result> skins = std::async(std::launch::async, [&] {
        return LoadStringsAndSkins(*mControlFactory, LControlFactory::kResourcePrefix, localeId);
    });
    static_cast<void>(mDesktop.GetSystemFont());
    mDesktop.PrepareFrameMemory();
    ThrowIfFailed(skins.get());
}

void EditorProcess::ShowStartupError() const
{
    // For a failure that came before the texts were loaded.
    String text = L"The application encountered problems during startup and will now close.";
    String caption = L"Error";
    if (const RCPtr<LStringTable> strings = mControlFactory ? mControlFactory->GetFrameworkStringTable() : nullptr) {
        strings->Lookup(kStartupErrorKey, text);
        strings->Lookup(kStartupErrorCaptionKey, caption);
    }
    // After a failure, nothing of the program's runs behind the box, and a failure that the event loop still holds
    // can only go to the log.
    try {
        mDesktop.ShowMessageBox(DescribeMessageBox(text, caption, MessageBoxType::kIconError), nullptr,
                                Platform::EventLoop::NoIdleWork);
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}
