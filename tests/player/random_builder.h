#pragma once

#include "engine/core/random.h"
#include "player/player.h"

namespace hamletry {

/// A point on an open side or top of a tile inside a box of voxels; failing that, on the floor at its low corner.
Player::Spot RandomSpot(RandomStream& dice, Int3 low, Int3 high, bool side);

/// Builds at random with every tool, through real clicks, inside a box of voxels.
class RandomBuilder {
public:
    RandomBuilder(Player& player, std::uint64_t seed, Int3 low, Int3 high)
        : player(player), dice(seed), low(low), high(high) {}

    /// Covers most of the box's floor with quays.
    void LayGround();
    /// One use of one tool; some of them remove.
    void Edit();
    /// Picks one of the people, and sends them somewhere.
    void Steer(int person);

private:
    Player& player;
    RandomStream dice;
    Int3 low, high;
};

}  // namespace hamletry
