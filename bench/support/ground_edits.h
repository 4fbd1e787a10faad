#pragma once

#include "support/towns.h"

namespace hamletry {

/// The voxels that rest on the lowest tiles, in a rectangle of x and z with its ends included.
inline std::vector<Int3> VoxelsOnGround(Int2 low, Int2 high) {
    std::vector<Int3> voxels;
    for (int x = low.x; x <= high.x; ++x)
        for (int z = low.y; z <= high.y; ++z) voxels.emplace_back(x, 1, z);
    return voxels;
}

/// Erases what the tool in hand has at each voxel and paints it again, or the other way round.
template <class Tool>
Times ToggleEachTwice(Player& player, const Tool& tool, const std::vector<Int3>& voxels) {
    const auto toggle = [&](Int3 voxel) {
        const auto [allowed, alreadyExists] = tool.CheckIfAllowed(voxel);
        if (!allowed && !alreadyExists) return;
        player.Click({voxel + Dir::Down}, allowed ? Player::Button::Left : Player::Button::Right);
        Require(tool.CheckIfAllowed(voxel).alreadyExists == allowed, "each click paints or erases");
    };
    return FramesOf(player, [&] {
        for (const Int3 voxel : voxels)
            for (int time = 0; time < 2; ++time) toggle(voxel);
        player.Wait(1.5f);
    });
}

}  // namespace hamletry
