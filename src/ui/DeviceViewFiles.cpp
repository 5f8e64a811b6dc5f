// LDeviceView: opening and saving favorites files.

#include "kioframework/files/File.h"
#include "ui/Application.h"
#include "ui/DeviceView.h"

using namespace Kio;

// The extension has no dot. The pattern adds "*." and the filter adds its own punctuation, so a
// dot here would appear twice.
String LDeviceView::GetPresetFileExtension()
{
    return L"quillet";
}

String LDeviceView::GetPresetFilePattern()
{
    return L"*." + GetPresetFileExtension();
}

// Between the two string-table segments the code puts "quillet)|*.quillet". The first segment
// therefore has to leave a bracket open, and the bar divides the label from the pattern.
String LDeviceView::GetPresetFileFilter()
{
    return GetString(L"CONTROL_PANEL_SETTINGS_FILTER_SEGMENT_1") + GetPresetFileExtension() + L")|" +
           GetPresetFilePattern() + GetString(L"CONTROL_PANEL_SETTINGS_FILTER_SEGMENT_2");
}

// Runs as the initializer of mFileDialog, so the folder is looked up once per view. A setting that
// names no existing directory falls back to the current one.
String LDeviceView::GetInitialFolder()
{
    const String folderOfLastSave = LApplication::Get().GetUserSetting(LPresetManager::kLastFolderKey);
    return File::IsDirectory(folderOfLastSave) ? folderOfLastSave : L".";
}

Result LDeviceView::ShowOpenPresetDialog(String& path)
{
    const Result result = mFileDialog->ShowOpen(GetPresetFileFilter(), GetPresetFilePattern(),
                                                GetString(L"LOAD_PRESET_DIALOG_TITLE"), false);
    // On failure `path` stays as it was, so callers have to test the result before they use it.
    if (Succeeded(result))
        path = mFileDialog->GetFileName();
    return result;
}

Result LDeviceView::ShowSavePresetDialog(String& path)
{
    const Result result = mFileDialog->ShowSave(GetPresetFileFilter(), GetPresetFilePattern(),
                                                GetString(L"SAVE_PRESET_DIALOG_TITLE"), LFileDialog::kAnyNameLength);
    if (Succeeded(result))
        path = mFileDialog->GetFileName();
    return result;
}

Result LDeviceView::LoadPresetFromFile()
{
    ConfirmTypedNumber();
    String path;
    if (const Result chosen = ShowOpenPresetDialog(path); Failed(chosen))
        return chosen;

    const PresetFileLoadResult result = mPresetManager->LoadPresetFile(path);
    // Called for success as well as failure. The cast below then passes the load result's number
    // on as a Result.
    LPresetManager::ShowLoadFailure(result);
    return static_cast<Result>(result);
}

Result LDeviceView::SavePresetToFile()
{
    ConfirmTypedNumber();
    String path;
    if (const Result chosen = ShowSavePresetDialog(path); Failed(chosen))
        return chosen;

    const Result result = mPresetManager->SavePresetFile(path);
    // Comes before the check, so the folder is remembered even when the save fails. A cancelled
    // dialog has already returned above.
    LPresetManager::SetLastFolderPath(mFileDialog->GetFolderPath());
    if (Failed(result)) {
        LApplication::Get().ShowErrorBox(L"LABEL_SAVE_PRESET_FAILED_MSGBOX_TEXT",
                                         L"LABEL_SAVE_PRESET_FAILED_MSGBOX_CAPTION");
    }
    return result;
}
