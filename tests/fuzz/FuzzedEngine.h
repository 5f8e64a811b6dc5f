#pragma once

#include "engine/FavoriteFile.h"
#include "engine/RootModuleEngine.h"
#include "fuzz/FuzzCheck.h"
#include "kioframework/notification/NotificationCenterManager.h"

#include <span>
#include <vector>

namespace Testing {

/// The application's engine, connected, for a fuzzer's whole run.
class FuzzedEngine {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Values = std::vector<Bytes>; ///< The bytes of each parameter's value, by number.

    FuzzedEngine() : mEngine(Kio::MakeRC<LRootModuleEngine>())
    {
        mEngine->Initialize();
        LRootModuleEngine::SetInstance(mEngine);
    }

    ~FuzzedEngine() { LRootModuleEngine::SetInstance(nullptr); }

    /// Writes a whole favorite, given as its 70 value bytes.
    void SetFavorite(std::span<const std::uint8_t> valueBytes) const
    {
        FavoriteValues values;
        for (std::int32_t number = 0; number < ParameterMap::kParamCount; ++number) {
            values[number] = Kio::Variant::FromBlob(valueBytes.first(ParameterMap::GetWidth(number)));
            valueBytes = valueBytes.subspan(ParameterMap::GetWidth(number));
        }
        Require(mEngine->WriteFavorite(values), "The engine takes a valid favorite");
    }

    Values GetValues() const
    {
        Kio::Array<Kio::ParamValue> values;
        mEngine->ReadParamValues({mEngine->GetFirstParamID(), ParameterMap::kParamCount}, values);
        Values favorite;
        for (const Kio::ParamValue& entry : values)
            favorite.emplace_back(entry.value.GetBytes().begin(), entry.value.GetBytes().end());
        return favorite;
    }

    /// The values' bytes one after another, as a favorite is sent.
    Bytes GetFavorite() const
    {
        Bytes favorite;
        for (const Bytes& value : GetValues())
            favorite.insert(favorite.end(), value.begin(), value.end());
        return favorite;
    }

    /// Drops what the engine has posted about its changes, which nobody here delivers.
    static void DropNotifications() { Kio::LNotificationCenterManager::GetDefaultCenter()->Flush(); }

private:
    const Kio::RCPtr<LRootModuleEngine> mEngine;
};

} // namespace Testing
