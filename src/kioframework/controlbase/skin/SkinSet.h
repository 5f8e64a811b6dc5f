#pragma once

#include "kioframework/controlbase/skin/ControlDescriptor.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Kio {

/// Objects of a skin document by name. The first object of a name stays.
template <class T>
class NameTable {
public:
    void Add(const String& name, const RCPtr<T>& object) { mObjects.try_emplace(name, object); }

    /// Null for an unknown name and for none.
    RCPtr<T> Find(const std::optional<String>& name) const
    {
        const auto found = name ? mObjects.find(*name) : mObjects.end();
        return found != mObjects.end() ? found->second : nullptr;
    }

private:
    std::unordered_map<String, RCPtr<T>> mObjects;
};

/// What the skin documents have declared.
struct SkinSet {
    /// The substitute for a font name, or the name itself.
    const String& TranslateFont(const String& name) const
    {
        const auto found = fontTranslations.find(name);
        return found != fontTranslations.end() ? found->second : name;
    }

    NameTable<LColorizer> colorizers;
    NameTable<LVisualPartDescriptor> parts;
    NameTable<LLookDescriptor> looks;
    NameTable<LookList> lookLists;
    std::vector<RCPtr<LControlDescriptor>> roots; ///< One for each skin; their sub-controls are the top-level controls.
    std::map<String, String> fontTranslations;    ///< Those of the skin read last.
};

} // namespace Kio
