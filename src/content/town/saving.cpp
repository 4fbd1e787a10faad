/*
 * Creates the save system and connects it to the tools of a finished town. The tools are found by
 * searching under the town's root, so they must have been added before this runs. Each small-grid
 * kind is paired with the tool that places it.
 */
#include "content/town/saving.h"

#include "content/town/block_types.h"
#include "persistence/save_load_system.h"
#include "placement/links/balcony_placement_system.h"
#include "placement/links/bridge_placement_system.h"
#include "placement/links/ladder_placement_system.h"
#include "placement/links/stair_placement_system.h"
#include "placement/roads/road_placement_system.h"
#include "world/placement/voxel_grid_placement_base.h"

namespace hamletry {
namespace {

void Save(SaveLoadSystem& saving, SmallGridPlacementBase* tool, const SlotKinds& kinds) {
    for (const SlotData kind : kinds) {
        saving.saveableSmallGridDataList.push_back(kind);
        // Pairs each kind with its tool, in step with the list above. The tool itself is entered
        // once below, however many kinds it places.
        saving.smallGridPlacersArray.push_back({kind, tool});
    }
    saving.errorCorrectionGraphicalUpdatesSystems.emplace_back(tool);
}

}  // namespace

void AddSaving(const Town& town) {
    using enum SlotData;
    const Object& tools = town.root;
    auto& saving = Object::Create("Saving").Add<SaveLoadSystem>();
    saving.tileGeneratorsArray = town.tiles.tileGeneratorsArray;
    // The tool is looked up by its base class, so a second tool of that base could be found
    // instead. The other types in `Blocks::Saved()` get no entry here.
    saving.largeGridPlacersArray = {{Blocks::Forest, tools.GetInChildren<VoxelGridPlacementBase>()}};
    Save(saving, tools.GetInChildren<RoadPlacementSystem>(), {Road_Plaza, Road_Rural, Road_Private});
    Save(saving, tools.GetInChildren<LadderPlacementSystem>(),
         {Ladder_Forward, Ladder_Back, Ladder_Left, Ladder_Right});
    Save(saving, tools.GetInChildren<BridgePlacementSystem>(), {Bridge, Mini_Bridge});
    Save(saving, tools.GetInChildren<BalconyPlacementSystem>(), {Balcony});
    Save(saving, tools.GetInChildren<StairPlacementSystem>(), {Stairs});
}

}  // namespace hamletry
