/*
 * Answers how directions move, reverse, turn and mirror from one constant table indexed by the
 * direction's value. Mirrors have no column of their own: they are two quarter turns, applied only
 * to the pair of sides that the mirror exchanges.
 */
#include "characters/navigation/nav_info.h"

namespace hamletry {
namespace {

using enum NavInfo::NavDirection;

struct Row {
    std::array<int, 3> displacement;
    NavDirection opposite, turned;
};

// The rows must follow the order of the enum, since the value is the index. The displacement of an
// opposite is the exact negative, so a step and its way back join the same two slots. Four turns
// lead back to the direction they began with.
constexpr Row Rows[NavInfo::DirectionCount] = {
    {{-1, 0, 0}, Right, Forward},
    {{1, 0, 0}, Left, Back},
    {{0, 0, 1}, Back, Right},
    {{0, 0, -1}, Forward, Left},
    {{0, 1, 0}, Down, Up},
    {{0, -1, 0}, Up, Down},
    {{0, 1, 0}, DownLeft, UpForward},
    {{0, 1, 0}, DownRight, UpBack},
    {{0, 1, 0}, DownForward, UpRight},
    {{0, 1, 0}, DownBack, UpLeft},
    {{0, -1, 0}, UpLeft, DownForward},
    {{0, -1, 0}, UpRight, DownBack},
    {{0, -1, 0}, UpForward, DownRight},
    {{0, -1, 0}, UpBack, DownLeft},
    {{-1, 1, 0}, DiagonalDownRight, DiagonalUpForward},
    {{1, 1, 0}, DiagonalDownLeft, DiagonalUpBack},
    {{0, 1, 1}, DiagonalDownBack, DiagonalUpRight},
    {{0, 1, -1}, DiagonalDownForward, DiagonalUpLeft},
    {{-1, -1, 0}, DiagonalUpRight, DiagonalDownForward},
    {{1, -1, 0}, DiagonalUpLeft, DiagonalDownBack},
    {{0, -1, 1}, DiagonalUpBack, DiagonalDownRight},
    {{0, -1, -1}, DiagonalUpForward, DiagonalDownLeft},
};

const Row& RowOf(NavDirection direction) { return Rows[static_cast<int>(direction)]; }

/// Apart from `Up` and `Down`, directions come in families of four: left, right, forward, back.
int PlaceInFamily(NavDirection direction) {
    const int value = static_cast<int>(direction);
    // `DiagonalDownForward` is 20, and (20 - 6) % 4 = 2, the place of forward. `Up` and `Down`
    // give -2 and -1, which the mirrors rely on being below 2.
    return direction < Up ? value : (value - static_cast<int>(UpLeft)) % 4;
}

/// A half turn exchanges both pairs of sides; a mirror takes it for one pair only.
NavDirection HalfTurned(NavDirection direction) { return RowOf(RowOf(direction).turned).turned; }

}  // namespace

const NavInfo::DirectionOrder& NavInfo::AllDirections() {
    static const DirectionOrder all = [] {
        DirectionOrder order;
        for (int value = 0; value < DirectionCount; ++value) order[value] = static_cast<NavDirection>(value);
        return order;
    }();
    return all;
}

Int3 NavInfo::DirectionDisplacement(NavDirection direction) {
    const auto& [x, y, z] = RowOf(direction).displacement;
    return {x, y, z};
}

NavDirection NavInfo::OppositeDirections(NavDirection direction) { return RowOf(direction).opposite; }

NavDirection NavInfo::DirectionRotation_90Degree(NavDirection direction) { return RowOf(direction).turned; }

NavDirection NavInfo::MirroredOnX(NavDirection direction) {
    // `UpRight` has place 1 and goes over `UpBack` to `UpLeft`. `Up` and `Down` take this branch
    // too, but turn into themselves.
    return PlaceInFamily(direction) < 2 ? HalfTurned(direction) : direction;
}

NavDirection NavInfo::MirroredOnZ(NavDirection direction) {
    // `Up` and `Down` come back as they are, through their negative places.
    return PlaceInFamily(direction) < 2 ? direction : HalfTurned(direction);
}

}  // namespace hamletry
