/*
 * Draws looks and neighbours at random.
 */
#include "addons/vegetation/vegetation_type_so.h"

#include "engine/core/random.h"

namespace hamletry {

const Template& VegetationTypeSO::GetGraphicsToSpawn() const { return Random.Pick(graphicsTemplates); }

VegetationTypeSO::WeightedVegetation VegetationTypeSO::SelectVegetationBasedOnWeight() const {
    if (neighboringWeights.empty()) return {};
    float sum = 0;
    for (const WeightedVegetation& entry : neighboringWeights) sum += entry.weight;
    // With weights 1 and 3, a draw of 0.5 falls to the first entry, while 2.5 leaves 1.5 and then
    // -1.5, so the second is returned.
    float remainder = Random.Range(0.f, sum);
    for (const WeightedVegetation& entry : neighboringWeights)
        if ((remainder -= entry.weight) <= 0) return entry;
    return neighboringWeights.back();
}

}  // namespace hamletry
