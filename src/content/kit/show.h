#pragma once

#include <functional>

#include "engine/render/mesh_renderer.h"

namespace hamletry {

/// The material that the whole town shares, so that it is drawn together. Switching `emission` on lights what glows.
const Material& TownMaterial();

/// Draws a mesh on an object with the town's material. Each copy is tinted a little differently, by the place where it
/// first stands; pieces that must match their neighbours ask for no variation.
MeshRenderer& Show(Object& object, MeshPtr mesh, float tintVariation = 0.05f);

/// Shows one of several looks, always the same one at one place.
MeshRenderer& ShowOneOf(Object& object, std::shared_ptr<const std::vector<MeshPtr>> looks);

/// Lets a piece choose its look by where it stands. `dress` is called when the object wakes and whenever it is moved
/// before it starts, so a piece is never drawn undressed.
void DressByPlace(Object& object, std::function<void(Vec3 position)> dress);

/// A number in [0, 1) that is always the same for one place.
float VariationAt(Vec3 position);

}  // namespace hamletry
