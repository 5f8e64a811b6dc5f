#pragma once

// The bytes of a favorites file. Nothing here touches a file or the engine.
//
// All words are unsigned, 32 bits and little-endian. The header is the format version and two model ids; then follows,
// for each parameter, a record of its own length, a zero word, the parameter's number and the value's Variant record.

#include "devicecontrol/ParameterMap.h"
#include "kioframework/utilities/storage/Variant.h"

#include <array>
#include <span>
#include <vector>

enum class PresetFileLoadResult : std::int32_t {
    Loaded = 0,
    OlderVersion = -1,
    NewerVersion = -2,
    Corrupt = -3, ///< Also a file that cannot be read, or whose values cannot be taken.
    WrongDevice = -4,
    TranslationFailure = -5, ///< No file of the present format gives this.
};

/// A value for each parameter, by its number.
using FavoriteValues = std::array<Kio::Variant, ParameterMap::kParamCount>;

struct DecodedFavorite {
    PresetFileLoadResult result = PresetFileLoadResult::Loaded;
    /// Valid for its parameter, or empty where the file has none. All are empty unless the file loaded.
    FavoriteValues values = {};
};

[[nodiscard]] std::vector<std::uint8_t> EncodeFavorite(const FavoriteValues& values);

/// Takes any bytes. Records may be missing, repeated (the last counts) or padded; those with an empty value or for an
/// unknown parameter are skipped.
[[nodiscard]] DecodedFavorite DecodeFavorite(std::span<const std::uint8_t> file);
