#pragma once

namespace hamletry {

class RandomBuildingGenerator;

/// Each gives a generator its towers, in both variants, and its six modules.
void StockWithTownHouses(RandomBuildingGenerator& generator);
void StockWithTowers(RandomBuildingGenerator& generator);

}  // namespace hamletry
