#pragma once

#include <vector>

#include "content/roofs/roof_shell.h"

/// The roofs of large buildings, standing on the origin. Each function gives the looks that one piece may take.
namespace hamletry {

using Looks = std::vector<Model>;

/// The looks, and each again turned by a quarter.
Looks EitherWay(Looks looks);

/// The narrow and the wide roofs of one building style.
struct RoofFamily {
    RoofStyle narrow, wide;
};

const RoofFamily& TerracottaRoofs();
const RoofFamily& SlateRoofs();

/// Over one voxel, with ridges that run out to the joined sides (forward, right, back, left).
Looks SingleRoofLooks(std::array<bool, 4> joined, const RoofStyle& style);
Looks LeanToLooks(const RoofPlan& plan, const RoofStyle& style);

/// Over two by two voxels, likewise.
Looks JunctionLooks(std::array<bool, 4> joined, const RoofStyle& style);
/// Over two voxels side by side, with the ridge along z. An end is joined at its back only.
Looks MidLooks(const RoofStyle& style);
Looks EndLooks(const RoofStyle& style);

}  // namespace hamletry
