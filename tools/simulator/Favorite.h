#pragma once

#include <array>
#include <cstdint>

namespace Simulator {

/// The settings of one favorite, in the order in which they travel.
using Favorite = std::array<std::uint8_t, 70>;

/// Slot 0 is the controller's RAM, the others are its favorites.
inline constexpr std::size_t kSlotCount = 9;

/// What a slot holds when the simulator starts. No two slots are alike, and every value is one a user could choose.
Favorite MakeFactoryFavorite(std::size_t slot);

} // namespace Simulator
