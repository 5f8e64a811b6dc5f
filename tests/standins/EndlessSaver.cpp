// Saves two favorites in turn, all ones and all twos, over the file it is given, until it is killed.
// Prints a line once the first is saved.

#include "engine/PresetManager.h"
#include "engine/RootModuleEngine.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;
    const Kio::String path(argv[1]);
    const auto engine = Kio::MakeRC<LRootModuleEngine>();
    engine->Initialize();
    LRootModuleEngine::SetInstance(engine);
    const auto manager = Kio::LPresetManager::Create();

    for (unsigned turn = 0;; ++turn) {
        for (std::int32_t id = 0; id < ParameterMap::kParamCount; ++id) {
            const std::vector<std::uint8_t> bytes(ParameterMap::GetWidth(id), 1 + turn % 2);
            engine->CallDevice(Kio::ParamDescriptor(id), Kio::Variant::FromBlob(bytes));
        }
        // Several saves a turn, so that most of the time is spent saving.
        for (int save = 0; save < 4; ++save) {
            if (Kio::Failed(manager->SavePresetFile(path)))
                return EXIT_FAILURE;
        }
        if (turn == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
