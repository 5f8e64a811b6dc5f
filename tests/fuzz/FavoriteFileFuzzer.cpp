// A favorites file of any content, opened through the preset manager into a running engine. A file that fails to load
// changes no value; one that loads sets exactly the values it holds, each fit to be sent, and saves back to them.

#include "engine/PresetManager.h"
#include "fuzz/FuzzedEngine.h"
#include "kioframework/files/File.h"
#include "support/system/TemporaryFolder.h"

using namespace Kio;
using namespace Testing;

namespace {

using ValueBytes = FuzzedEngine::Values;

/// A favorite whose values all differ from those of the seeds.
const FuzzedEngine::Bytes kStartingFavorite(ParameterMap::kValueByteCount, 0x55);

/// The engine and two files, for the whole run.
struct Session {
    const FuzzedEngine engine;
    const RCPtr<LPresetManager> manager = LPresetManager::Create();
    const TemporaryFolder folder;
    const String file{(folder / "Fuzzed.quillet").string()};
    const String copy{(folder / "Saved.quillet").string()};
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
    WriteFile(File::ToPath(session.file), {reinterpret_cast<const char*>(data), size});
    session.engine.SetFavorite(kStartingFavorite);
    const ValueBytes before = session.engine.GetValues();

    const PresetFileLoadResult result = session.manager->LoadPresetFile(session.file);
    const DecodedFavorite decoded = DecodeFavorite(input);
    const ValueBytes after = session.engine.GetValues();
    Require(result == decoded.result, "Loading the file gives what decoding its bytes gives");
    if (result != PresetFileLoadResult::Loaded) {
        Require(after == before, "A file that fails to load changes no value");
    } else {
        Require(after == ExpectedAfterLoading(decoded, before), "A file that loads sets exactly the values it holds");
        Require(IsFitToSend(after), "Every loaded value has its parameter's width and only data bytes");

        Require(Succeeded(session.manager->SavePresetFile(session.copy)), "A loaded favorite can be saved");
        session.engine.SetFavorite(kStartingFavorite);
        Require(session.manager->LoadPresetFile(session.copy) == PresetFileLoadResult::Loaded,
                "A saved favorite loads");
        Require(session.engine.GetValues() == after, "Saving and loading keeps every value");
    }
    FuzzedEngine::DropNotifications();
    return 0;
}
