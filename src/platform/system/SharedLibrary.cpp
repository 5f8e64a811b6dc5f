#include "platform/system/SharedLibrary.h"

#include "platform/system/Folders.h"

#include <dlfcn.h>

#include <utility>

namespace Platform {

bool SharedLibrary::Load(const std::filesystem::path& path)
{
    Unload();
    const std::filesystem::path fullPath = ProgramFolder() / path;
    if (fullPath.is_absolute())
        mHandle = dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    return IsLoaded();
}

bool SharedLibrary::Unload()
{
    return !IsLoaded() || dlclose(std::exchange(mHandle, nullptr)) == 0;
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return IsLoaded() ? dlsym(mHandle, name) : nullptr;
}

} // namespace Platform
