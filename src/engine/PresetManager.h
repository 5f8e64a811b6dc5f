#pragma once

#include "engine/FavoriteFile.h"
#include "engine/IPresetHost.h"
#include "kioframework/notification/NotificationHandler.h"

namespace Kio {

/// Distributed by the preset manager before every load. No parameter.
inline constexpr NotificationId NID_PRESETFILE_PRE_LOAD{L"NID_PRESETFILE_PRE_LOAD"};
/// Distributed after every load. Parameter: an `LPresetFileLoadNotificationData`.
inline constexpr NotificationId NID_PRESETFILE_POST_LOAD{L"NID_PRESETFILE_POST_LOAD"};
/// Sent through the default center, loads a file. Parameter: its path, as `MakeStringable` wraps it.
inline constexpr NotificationId NID_GLOBAL_LOAD_CONTROL_PANEL_SETTINGS{L"NID_GLOBAL_LOAD_CONTROL_PANEL_SETTINGS"};

class LPresetFileLoadNotificationData final : public virtual LRefCountedObject {
public:
    explicit LPresetFileLoadNotificationData(PresetFileLoadResult result) : mResult(result) {}

    [[nodiscard]] PresetFileLoadResult GetResult() const { return mResult; }

private:
    const PresetFileLoadResult mResult;
};

/// Saves the favorite in the application's engine to a file and loads it back, on the interface thread.
/// A load that fails changes no value, and a save that fails leaves the old file as it was.
class LPresetManager final : public virtual LNotificationClient, public virtual LNotificationDistributor {
public:
    /// The user setting that holds the folder of the last save.
    static constexpr const wchar_t* kLastFolderKey = L"PresetLastFolderPath";

    [[nodiscard]] static RCPtr<LPresetManager> Create();

    /// Parameters that the file lacks keep their values.
    PresetFileLoadResult LoadPresetFile(const String& path);

    /// `E_FAIL` when the file cannot be written, or the favorite holds a value that could not be loaded again.
    Result SavePresetFile(const String& path);

    /// The application enters itself here, and null before it ends. Without a host the operations below do nothing.
    static void SetHost(IPresetHost* host);

    /// Remembers the folder that the file dialog was left in.
    static void SetLastFolderPath(const String& folder);

    /// Shows the one of the boxes below that explains `result`; none for a file that loaded.
    static void ShowLoadFailure(PresetFileLoadResult result);
    static void ShowSettingsFileCorrupt();
    static void ShowSettingsFileNewer();
    static void ShowSettingsFileOlder();
    static void ShowSettingsFileWrongDevice();
    static void ShowSettingsFileTranslationFailure();

private:
    LPresetManager() = default;

    static PresetFileLoadResult ReadPresetFile(const String& path);
    void OnGlobalLoadControlPanelSettings(const RCPtr<LNotification>& notification);

    LNotificationHandler<LPresetManager> mHandlers{*this};
};

} // namespace Kio
