#pragma once

#include "engine/RootModuleEngine.h"
#include "kioframework/notification/NotificationCenterManager.h"

#include <gtest/gtest.h>

namespace Testing {

/// A link whose client cannot be made, which leaves an engine offline and refusing every write.
class BrokenCommunication : public LDeviceCommunicationInterface {
public:
    Kio::Result CreateClient() override { return Kio::E_FAIL; }
};

/// Holds the application's engine for one test.
class EngineFixture : public testing::Test {
protected:
    using ValueBytes = std::vector<std::uint8_t>;

    ~EngineFixture() override
    {
        StopEngine();
        Kio::LNotificationCenterManager::ReleaseInstance();
    }

    void StartEngine(const LRootModuleEngine::Options& options = {}, std::int32_t firstParamID = 0)
    {
        StopEngine();
        mEngine = Kio::MakeRC<LRootModuleEngine>(options);
        mEngine->Initialize(firstParamID);
        LRootModuleEngine::SetInstance(mEngine);
    }

    void StopEngine()
    {
        LRootModuleEngine::SetInstance(nullptr);
        mEngine.Reset();
    }

    /// The 70 value bytes `first`, `first` + 1 and so on.
    static ValueBytes CountingFrom(std::uint8_t first)
    {
        ValueBytes bytes(ParameterMap::kValueByteCount);
        for (std::uint8_t& byte : bytes)
            byte = first++ % 0x80;
        return bytes;
    }

    void SetFavorite(const ValueBytes& favorite)
    {
        std::span bytes(favorite);
        for (std::int32_t number = 0; number < ParameterMap::kParamCount; ++number) {
            const std::size_t width = ParameterMap::GetWidth(number);
            mEngine->CallDevice(Kio::ParamDescriptor(mEngine->GetFirstParamID() + number),
                                Kio::Variant::FromBlob(bytes.first(width)));
            bytes = bytes.subspan(width);
        }
    }

    ValueBytes GetFavorite() const
    {
        Kio::Array<Kio::ParamValue> values;
        mEngine->ReadParamValues({mEngine->GetFirstParamID(), ParameterMap::kParamCount}, values);
        ValueBytes favorite;
        for (const Kio::ParamValue& entry : values)
            std::ranges::copy(entry.value.GetBytes(), std::back_inserter(favorite));
        return favorite;
    }

    Kio::RCPtr<LRootModuleEngine> mEngine;
};

} // namespace Testing
