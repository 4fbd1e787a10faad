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

/// Erases what the tool in hand has at each voxel and paints it again, or the other way round, and gives the
/// worst frame. An edit that would be the worst so far is timed again, in case it was only interrupted.
template <class Tool>
double WorstFrameOfToggling(Player& player, const Tool& tool, const std::vector<Int3>& voxels) {
    const auto toggle = [&](Int3 voxel) {
        const auto [allowed, alreadyExists] = tool.CheckIfAllowed(voxel);
        player.Click({voxel + Dir::Down}, allowed ? Player::Button::Left : Player::Button::Right);
        Require(tool.CheckIfAllowed(voxel).alreadyExists == allowed, "each click paints or erases");
    };
    double worst = 0;
    for (const Int3 voxel : voxels) {
        if (const auto [allowed, alreadyExists] = tool.CheckIfAllowed(voxel); !allowed && !alreadyExists) continue;
        const auto toggleTwice = [&] {
            return FramesOf(player, [&] {
                for (int time = 0; time < 2; ++time) toggle(voxel);
            });
        };
        if (toggleTwice().Worst() > worst) worst = std::max(worst, QuickestOf(2, toggleTwice).Worst());
    }
    return worst;
}

}  // namespace hamletry
