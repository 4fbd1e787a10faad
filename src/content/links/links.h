#pragma once

/// The tools that link the town's levels and shores, each with its pieces, highlights and sounds.
namespace hamletry {

struct Town;

void AddLadders(Town& town);
void AddStairs(Town& town);
void AddBalconies(Town& town);
void AddBridges(Town& town);

}  // namespace hamletry
