// A favorites file of any content, opened through the preset manager into a running engine. A file that fails to load
// changes no value; one that loads sets exactly the values it holds, each fit to be sent, and saves back to them.

#include "engine/PresetManager.h"
#include "engine/RootModuleEngine.h"
#include "fuzz/FuzzCheck.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "support/system/TemporaryFolder.h"

using namespace Kio;
using namespace Testing;

namespace {

using ValueBytes = std::vector<std::vector<std::uint8_t>>;

/// The engine and a file, for the whole run.
class Session {
public:
    Session() : mEngine(MakeRC<LRootModuleEngine>()), mManager(LPresetManager::Create())
    {
        mEngine->Initialize();
        LRootModuleEngine::SetInstance(mEngine);
    }

    ~Session() { LRootModuleEngine::SetInstance(nullptr); }

    const std::filesystem::path& GetFile() const { return mFile; }
    const std::filesystem::path& GetCopy() const { return mCopy; }
    LPresetManager& GetManager() const { return *mManager; }

    /// A favorite whose values all differ from those of the seeds.
    void ResetFavorite() const
    {
        FavoriteValues values;
        for (std::int32_t number = 0; number < ParameterMap::kParamCount; ++number) {
            const std::vector<std::uint8_t> bytes(ParameterMap::GetWidth(number), 0x55);
            values[number] = Variant::FromBlob(bytes);
        }
        Require(mEngine->WriteFavorite(values), "The engine takes a valid favorite");
    }

    ValueBytes ReadFavorite() const
    {
        Array<ParamValue> values;
        mEngine->ReadParamValues({mEngine->GetFirstParamID(), ParameterMap::kParamCount}, values);
        ValueBytes favorite;
        for (const ParamValue& entry : values)
            favorite.emplace_back(entry.value.GetBytes().begin(), entry.value.GetBytes().end());
        return favorite;
    }

    /// Drops what the engine has posted about its changes, which nobody here delivers.
    static void DropNotifications() { LNotificationCenterManager::GetDefaultCenter()->Flush(); }

private:
    const TemporaryFolder mFolder;
    const std::filesystem::path mFile = mFolder / "Fuzzed.quillet";
    const std::filesystem::path mCopy = mFolder / "Saved.quillet";
    const RCPtr<LRootModuleEngine> mEngine;
    const RCPtr<LPresetManager> mManager;
};

/// The favorite that loading `file` over `before` must give.
ValueBytes ExpectedAfterLoading(const DecodedFavorite& file, ValueBytes before)
{
    for (std::size_t number = 0; number < before.size(); ++number) {
        const auto bytes = file.values[number].GetBytes();
        if (!file.values[number].IsEmpty())
            before[number].assign(bytes.begin(), bytes.end());
    }
    return before;
}

bool IsFitToSend(const ValueBytes& favorite)
{
    for (std::size_t number = 0; number < favorite.size(); ++number) {
        const auto& bytes = favorite[number];
        if (bytes.size() != ParameterMap::GetWidth(static_cast<std::int32_t>(number)) ||
            std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte > 0x7F; }))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Session session;
    const std::span input(data, size);
    WriteFile(session.GetFile(), {reinterpret_cast<const char*>(data), size});
    session.ResetFavorite();
    const ValueBytes before = session.ReadFavorite();

    const PresetFileLoadResult result = session.GetManager().LoadPresetFile(String(session.GetFile().string()));
    const DecodedFavorite decoded = DecodeFavorite(input);
    const ValueBytes after = session.ReadFavorite();
    Require(result == decoded.result, "Loading the file gives what decoding its bytes gives");
    if (result != PresetFileLoadResult::Loaded) {
        Require(after == before, "A file that fails to load changes no value");
    } else {
        Require(after == ExpectedAfterLoading(decoded, before), "A file that loads sets exactly the values it holds");
        Require(IsFitToSend(after), "Every loaded value has its parameter's width and only data bytes");

        const String copy(session.GetCopy().string());
        Require(Succeeded(session.GetManager().SavePresetFile(copy)), "A loaded favorite can be saved");
        session.ResetFavorite();
        Require(session.GetManager().LoadPresetFile(copy) == PresetFileLoadResult::Loaded, "A saved favorite loads");
        Require(session.ReadFavorite() == after, "Saving and loading keeps every value");
    }
    Session::DropNotifications();
    return 0;
}
