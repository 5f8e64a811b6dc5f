#include "kioframework/application/FileDialog.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/files/File.h"
#include "kioframework/utilities/storage/StringArray.h"
#include "platform/window/Desktop.h"

namespace Kio {
namespace {

using Platform::FileChooser;

std::vector<Platform::FileFilter> ParseFilter(const String& filter)
{
    std::vector<Platform::FileFilter> filters;
    const StringArray parts = SplitString(filter, L"|");
    for (std::uint32_t index = 0; index + 1 < parts.GetCount(); index += 2) {
        Platform::FileFilter& entry = filters.emplace_back();
        entry.description = parts[index].ToUtf8();
        // "*.*" is meant to include the files that have no extension.
        for (const String& pattern : SplitString(parts[index + 1], L";"))
            entry.patterns.push_back(pattern.Trim() == L"*.*" ? "*" : pattern.Trim().ToUtf8());
    }
    return filters;
}

std::string ParseExtension(const String& defaultExtension)
{
    const String bare = defaultExtension.TrimStart(L"*.");
    return bare.IsEmpty() ? std::string() : '.' + bare.ToUtf8();
}

std::filesystem::path AbsoluteFolder(const String& folder)
{
    std::error_code error;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(File::ToPath(folder), error), error);
}

} // namespace

std::vector<String> LFileDialog::Choose(FileChooser chooser, const String& filter, const String& defaultExtension,
                                        const String& title) const
{
    chooser.title = title.ToUtf8();
    chooser.folder = AbsoluteFolder(mFolder);
    chooser.filters = ParseFilter(filter);
    chooser.defaultExtension = ParseExtension(defaultExtension);

    LFrameworkApp& app = LFrameworkApp::Get();
    std::vector<String> paths;
    for (const std::filesystem::path& path :
         app.GetDesktop().ChooseFiles(chooser, app.GetOwnerWindow(), app.GetModalIdleHook()))
        paths.push_back(File::FromPath(path));
    return paths;
}

Result LFileDialog::ShowOpen(const String& filter, const String& defaultExtension, const String& title,
                             bool multipleSelection)
{
    mFilePath.Clear();
    const FileChooser::Mode mode = multipleSelection ? FileChooser::Mode::OpenSeveral : FileChooser::Mode::Open;
    const std::vector<String> paths = Choose({.mode = mode}, filter, defaultExtension, title);
    if (paths.empty())
        return E_FAIL;

    mFolder = File::GetDirectory(paths.front());
    mFilePath = paths.size() == 1 ? paths.front() : mFolder;
    if (multipleSelection) {
        for (const String& path : paths)
            mSelectedFiles.Add(path);
    }
    return S_OK;
}

Result LFileDialog::ShowSave(const String& filter, const String& defaultExtension, const String& title,
                             std::int32_t maxNameLength)
{
    if (maxNameLength == 0)
        return E_INVALIDARG;

    mFilePath = L"Untitled";
    const std::vector<String> paths =
        Choose({.mode = FileChooser::Mode::Save, .proposedName = mFilePath.ToUtf8()}, filter, defaultExtension, title);
    if (paths.empty())
        return E_FAIL;

    mFilePath = paths.front();
    if (maxNameLength > 0 && std::cmp_greater(File::GetFileName(mFilePath).GetLength(), maxNameLength)) {
        ShowMessageBox(
            String::Format(L"The file length is larger than the maximum limit of %d characters ", maxNameLength),
            L"File Save Error", MessageBoxType::kIconError);
        return E_FAIL;
    }
    mFolder = File::GetDirectory(mFilePath);
    return S_OK;
}

} // namespace Kio
