#pragma once

#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/utilities/storage/Array.h"
#include "kioframework/utilities/storage/String.h"

#include <vector>

namespace Platform {
struct FileChooser;
}

namespace Kio {

/// The desktop's dialogs for opening and saving a file. Each one starts in the folder of the last choice.
///
/// A filter is pairs of a description and its patterns, all joined by bars: "Texts|*.txt;*.text|All files|*.*|".
/// The default extension may be written "txt", ".txt" or "*.txt".
class LFileDialog final : public LRefCountedObject {
public:
    static constexpr std::int32_t kAnyNameLength = -1;

    explicit LFileDialog(String initialFolder) : mFolder(std::move(initialFolder)) {}

    /// E_FAIL when the user cancels.
    Result ShowOpen(const String& filter, const String& defaultExtension, const String& title, bool multipleSelection);

    /// Asks before it accepts a file that exists. E_FAIL when the user cancels, and after an error box when the name
    /// with its extension is longer than `maxNameLength`. E_INVALIDARG for a limit of 0.
    Result ShowSave(const String& filter, const String& defaultExtension, const String& title,
                    std::int32_t maxNameLength);

    /// The path that was chosen; after a choice of several files, their folder.
    String GetFileName() const { return mFilePath; }

    const String& GetFolderPath() const { return mFolder; }

    /// Every multiple selection adds its paths here; it is for the owner to empty the list.
    Array<String>& GetSelectedFiles() { return mSelectedFiles; }

private:
    std::vector<String> Choose(Platform::FileChooser chooser, const String& filter, const String& defaultExtension,
                               const String& title) const;

    String mFilePath;
    String mFolder;
    Array<String> mSelectedFiles;
};

} // namespace Kio
