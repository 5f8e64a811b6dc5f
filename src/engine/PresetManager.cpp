#include "engine/PresetManager.h"

#include "engine/RootModuleEngine.h"
#include "kioframework/files/File.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/objectbase/Exception.h"
#include "platform/system/FileDescriptor.h"
#include "platform/system/FileReplacement.h"

namespace Kio {

namespace {

/// Several hundred times the size of a favorite. Picking a video by mistake must not fill the memory.
constexpr std::size_t kLargestFileSize = 1024 * 1024;

IPresetHost*& Host()
{
    static IPresetHost* host = nullptr;
    return host;
}

void ShowLoadError(const String& textKey)
{
    if (Host())
        Host()->ShowErrorBox(textKey, L"SETTINGS_FILE_LOAD_CAPTION");
}

DecodedFavorite DecodeFile(const std::filesystem::path& path)
{
    auto file = Platform::FileDescriptor::Open(path, {});
    std::vector<std::uint8_t> bytes(kLargestFileSize + 1);
    const auto size = file.IsOpen() ? file.Read(std::as_writable_bytes(std::span(bytes))) : std::nullopt;
    if (!size)
        return {PresetFileLoadResult::Corrupt};

    // The beginning of an oversized file still tells whether it is meant for another device or version.
    DecodedFavorite favorite = DecodeFavorite(std::span(bytes).first(*size));
    if (*size > kLargestFileSize && favorite.result == PresetFileLoadResult::Loaded)
        return {PresetFileLoadResult::Corrupt};
    return favorite;
}

PresetFileLoadResult Apply(const FavoriteValues& values)
{
    const auto engine = LRootModuleEngine::GetInstance();
    return engine && engine->WriteFavorite(values) ? PresetFileLoadResult::Loaded : PresetFileLoadResult::Corrupt;
}

} // namespace

RCPtr<LPresetManager> LPresetManager::Create()
{
    const RCPtr<LPresetManager> manager(new LPresetManager);
    ThrowIfFailed(manager->mHandlers.AddHandler(&LPresetManager::OnGlobalLoadControlPanelSettings,
                                                LNotificationCenterManager::GetDefaultCenter(),
                                                NID_GLOBAL_LOAD_CONTROL_PANEL_SETTINGS));
    return manager;
}

PresetFileLoadResult LPresetManager::LoadPresetFile(const String& path)
{
    Distribute(NID_PRESETFILE_PRE_LOAD);
    const PresetFileLoadResult result = ReadPresetFile(path);
    Distribute(NID_PRESETFILE_POST_LOAD, MakeRC<LPresetFileLoadNotificationData>(result));
    return result;
}

PresetFileLoadResult LPresetManager::ReadPresetFile(const String& path)
{
    // Decode everything first: a damaged file must not leave half a favorite on screen.
    const DecodedFavorite favorite = DecodeFile(File::ToPath(path));
    return favorite.result == PresetFileLoadResult::Loaded ? Apply(favorite.values) : favorite.result;
}

Result LPresetManager::SavePresetFile(const String& path)
{
    const auto engine = LRootModuleEngine::GetInstance();
    const Array<ParamValue> favorite = engine ? engine->ReadValidFavorite() : Array<ParamValue>();
    if (favorite.IsEmpty())
        return E_FAIL;

    FavoriteValues values;
    std::ranges::transform(favorite, values.begin(), &ParamValue::value);
    const std::vector<std::uint8_t> bytes = EncodeFavorite(values);
    return Platform::ReplaceFile(File::ToPath(path), std::as_bytes(std::span(bytes))) ? E_FAIL : S_OK;
}

void LPresetManager::OnGlobalLoadControlPanelSettings(const RCPtr<LNotification>& notification)
{
    using LWrappedString = LWrapperStringable<String, &StringToString, LTaggableObject>;
    if (const String* path = notification->GetParameterAs<LWrappedString>())
        LoadPresetFile(*path);
}

void LPresetManager::SetHost(IPresetHost* host)
{
    Host() = host;
}

void LPresetManager::SetLastFolderPath(const String& folder)
{
    if (Host())
        Host()->SetUserSetting(kLastFolderKey, folder);
}

void LPresetManager::ShowLoadFailure(PresetFileLoadResult result)
{
    switch (result) {
    case PresetFileLoadResult::Loaded:
        return;
    case PresetFileLoadResult::OlderVersion:
        return ShowSettingsFileOlder();
    case PresetFileLoadResult::NewerVersion:
        return ShowSettingsFileNewer();
    case PresetFileLoadResult::Corrupt:
        return ShowSettingsFileCorrupt();
    case PresetFileLoadResult::WrongDevice:
        return ShowSettingsFileWrongDevice();
    case PresetFileLoadResult::TranslationFailure:
        return ShowSettingsFileTranslationFailure();
    }
}

void LPresetManager::ShowSettingsFileCorrupt()
{
    ShowLoadError(L"SETTINGS_FILE_LOAD_CORRUPT_MESSAGE");
}

void LPresetManager::ShowSettingsFileNewer()
{
    ShowLoadError(L"SETTINGS_FILE_LOAD_NEWER_MESSAGE");
}

void LPresetManager::ShowSettingsFileOlder()
{
    ShowLoadError(L"SETTINGS_FILE_LOAD_OLDER_MESSAGE");
}

void LPresetManager::ShowSettingsFileWrongDevice()
{
    ShowLoadError(L"SETTINGS_FILE_LOAD_WRONG_DEVICE_MESSAGE");
}

void LPresetManager::ShowSettingsFileTranslationFailure()
{
    ShowLoadError(L"SETTINGS_FILE_TRANSLATION_FAILURE_MESSAGE");
}

} // namespace Kio
