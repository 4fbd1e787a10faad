#pragma once

#include "world/grids/grid_3by3.h"
#include "world/placement/grid_3by3_slot_base.h"
#include "world/placement/voxel_grid_block_base.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {

/// The town's machinery while the scene is being built. Systems are driven in the order in which they are added.
struct Town {
    Object& root;
    LevelEditorComponent& editor;
    Grid3By3& subGrid;
    TilePlacementSystem& tiles;

    /// A generator on an object of its own.
    template <class Generator>
    Generator& AddGenerator(std::string name) {
        auto& generator = root.AddChild(std::move(name)).Add<Generator>();
        tiles.tileGeneratorsArray.emplace_back(generator);
        return generator;
    }

    /// A system on an object of its own, entered in every list that drives its kind.
    template <class System>
    System& AddSystem(std::string name) {
        auto& system = root.AddChild(std::move(name)).Add<System>();
        Enlist(system);
        return system;
    }

private:
    void Enlist(Grid3By3PlacementBaseMain& system);
    void Enlist(Grid3By3SlotBase& system);
    void Enlist(VoxelGridBlockBase& system);
    void Enlist(Component&) {}
};

/// Builds the editor, the grids, and every tile kind, tool and add-on. The town needs no camera and no interface.
Town BuildTown();

}  // namespace hamletry
