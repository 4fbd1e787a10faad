#pragma once

#include <array>

#include "content/kit/palette.h"

namespace hamletry {

inline constexpr std::array HouseColours{Palette::Ochre, Palette::Sage, Palette::Sky, Palette::Coral};

/// Which of the colours the town house around this point has, from its foot to its gable. Next-door neighbours differ.
int HouseColourAt(Vec3 position);

}  // namespace hamletry
