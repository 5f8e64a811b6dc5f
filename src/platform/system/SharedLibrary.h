#pragma once

#include <filesystem>

namespace Platform {

/// A library loaded at run time. Its entry points may be called until it is unloaded or this object goes.
class SharedLibrary {
public:
    SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary() { Unload(); }

    /// Loads the library in place of the one held. A relative path starts at the program's folder: neither the
    /// working folder nor the system's search path is consulted, so nobody can slip another library in.
    ///
    /// A missing file fails quietly. A file that is no library for this machine, that lacks parts of itself, or that
    /// the system will not load fails with a line on standard error that names it and says why; a file cut short is
    /// never handed to the system, which would crash on the parts it lacks.
    [[nodiscard]] bool Load(const std::filesystem::path& path);

    /// False when the system refuses; the library counts as unloaded all the same.
    bool Unload();

    bool IsLoaded() const { return mHandle != nullptr; }

    /// Points `entry` at the function of that name. False, with a null `entry`, when there is none.
    template <class Function>
    bool Find(const char* name, Function*& entry) const
    {
        entry = reinterpret_cast<Function*>(FindSymbol(name));
        return entry != nullptr;
    }

private:
    void* FindSymbol(const char* name) const;

    void* mHandle = nullptr;
};

} // namespace Platform
