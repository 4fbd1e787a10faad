#pragma once

#include <functional>
#include <map>

#include "content/kit/model.h"
#include "engine/scene/component.h"

namespace hamletry {

class MeshRenderer;

/// One look of a roof piece, and the meshes of it that have been needed so far.
struct RoofLook {
    Model model;
    std::map<unsigned, MeshPtr> meshes;  ///< By the set of eaves that are drawn in.
};

/// Gives the look that belongs to a place. So a roof keeps its chimneys when it is redrawn, and when it is loaded.
using Wardrobe = std::function<RoofLook&(Vec3 place)>;
Wardrobe WardrobeOf(const std::vector<Model>& looks);

/// The middles of so many voxels in x and z round the origin.
std::vector<Vec3> VoxelMiddles(Int2 voxels);

/// Dresses a roof piece for its place, and draws its eaves in wherever another tile touches the building. They would
/// cross the neighbour's eaves, or run through its railing.
class FittedRoof : public Component {
public:
    FittedRoof(MeshRenderer& renderer, std::shared_ptr<const Wardrobe> wardrobe, Int2 voxels)
        : renderer(renderer), wardrobe(std::move(wardrobe)), voxels(voxels) {}

private:
    void OnEnable() override;
    void OnMoved() override { Fit(); }
    void Fit();

    MeshRenderer& renderer;
    std::shared_ptr<const Wardrobe> wardrobe;
    Int2 voxels;
};

}  // namespace hamletry
