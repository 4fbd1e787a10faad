#pragma once

#include "content/town/legend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace hamletry {

class Model;

/// The ground or wall that a prop needs, around the slot that is clicked.
struct Footprint {
    Picture plan;  ///< '#' for each slot of floor that it stands on, '?' for the rest.
    bool onWall = false;

    static const Footprint OneSlot, ThreeInARow, TwoByTwo, Wall;
};

/// A placeable prop with its ghost, its icon and a box to click. The model is centred on the footprint and takes as
/// many slots upwards as it is high. `equip` adds what else the placed prop has, to the object that shows the model.
Template PropTemplate(std::string name, const Model& model, const Footprint& footprint,
                      std::function<void(MeshRenderer&)> equip = {});

}  // namespace hamletry
