#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace hamletry {

/// A kind of small plant. The assets outlive the systems that use them.
struct VegetationTypeSO {
    struct WeightedVegetation {
        const VegetationTypeSO* vegetationType = nullptr;
        int weight = 0;
    };

    std::string name;
    std::vector<Template> graphicsTemplates;
    /// How strongly a slot next to this kind prefers each kind.
    std::vector<WeightedVegetation> neighboringWeights;

    /// One of the templates, of which there must be some.
    const Template& GetGraphicsToSpawn() const;
    /// Draws a preference by its weight; no kind and no weight when there are none.
    WeightedVegetation SelectVegetationBasedOnWeight() const;
};

}  // namespace hamletry
