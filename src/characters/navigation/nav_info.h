#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace hamletry {

/// The ways in and out of a slot.
class NavInfo {
public:
    /// The side-tagged verticals move straight up or down, but each pairs only with its own opposite: they are separate
    /// channels, one for the ladders of each side.
    // clang-format off
    enum class NavDirection : std::uint8_t {
        Left, Right, Forward, Back,
        Up, Down,
        UpLeft, UpRight, UpForward, UpBack,
        DownLeft, DownRight, DownForward, DownBack,
        DiagonalUpLeft, DiagonalUpRight, DiagonalUpForward, DiagonalUpBack,
        DiagonalDownLeft, DiagonalDownRight, DiagonalDownForward, DiagonalDownBack,
    };
    // clang-format on
    static constexpr int DirectionCount = 22;
    using DirectionOrder = std::array<NavDirection, DirectionCount>;

    /// Empty for something solid.
    std::vector<NavDirection> AllowedDirections;

    /// Every direction, in the order of their values.
    static const DirectionOrder& AllDirections();
    static Int3 DirectionDisplacement(NavDirection direction);
    static NavDirection OppositeDirections(NavDirection direction);
    /// A quarter turn, clockwise from above.
    static NavDirection DirectionRotation_90Degree(NavDirection direction);
    /// Exchanges left and right.
    static NavDirection MirroredOnX(NavDirection direction);
    /// Exchanges forward and back.
    static NavDirection MirroredOnZ(NavDirection direction);
};

using NavDirection = NavInfo::NavDirection;
using NavDirections = std::vector<NavDirection>;

}  // namespace hamletry
