/*
 * Equips a town with all that its people need: the path graph, the tile blocks and the walkable
 * mesh first, then the manager that gets the character templates, then the steering tool.
 * AddTileBlocks describes the slots of one tile and serves as the template from which the
 * placement system fills its containers, the same for stone and for buildings.
 */
#include "content/people/people.h"

#include "characters/navigation/nav_block_layout.h"
#include "characters/navigation/nav_block_placement.h"
#include "characters/navigation/pathfinding_system.h"
#include "characters/navigation/runtime_navmesh_generator.h"
#include "characters/people/ai_manager.h"
#include "characters/steering/character_manual_controlling_system.h"
#include "content/navigation/nav_kit.h"
#include "content/people/markers.h"
#include "content/people/townsfolk.h"
#include "content/town/feedback.h"

namespace hamletry {
namespace {

void AddNavigation(Town& town) {
    town.AddSystem<PathfindingSystem>("Navigation graph");
    auto& placement = town.AddSystem<NavBlockPlacement>("Tile navigation");
    placement.stoneContainerTemplate = placement.buildingContainerTemplate = Template("Tile blocks", AddTileBlocks);

    auto& generator = town.AddSystem<RuntimeNavmeshGenerator>("Navigation mesh");
    generator.surface = generator.Owner().Add<NavMeshSurface>();
    // The mesh is fetched anew at each call. The editor is held by reference, so it must live as
    // long as this callback.
    generator.surface->ground = [&editor = town.editor] { return editor.PickingMesh(); };
}

void AddSteeringTool(Town& town) {
    auto& steering = town.AddSystem<CharacterManualControllingSystem>("Steering");
    steering.highlightObject = AddMarker(steering.Owner(), SlotMarker());
    steering.highlightColor = AllowedColor;
    steering.currentPointHighlightObject = AddMarker(steering.Owner(), GoalMarker());
    // The colour of the steered person's own marker, so that person and goal can be seen to belong
    // together.
    steering.currentPointHighlightColor = SteeredColor;
    steering.tileEffects = AddTileEffects(steering.Owner(), Sounds::Prop());
}

}  // namespace

void AddTileBlocks(Object& container) {
    // Slots are given relative to the tile's centre, so one unchanging layout is shared by all
    // containers.
    static const auto slots = [] {
        NavBlockLayout::Slots layout{.feet = FloorOf(Vec3(0))};
        for (int x = -1; x <= 1; ++x)
            for (int z = -1; z <= 1; ++z) layout.obstacles.emplace_back(x, -1, z);
        // A slot at height 2 spans 1.5 to 2.5, so its floor is the tile's top at 1.5, level with
        // the upper face of the ground slab below.
        for (int x = -1; x <= 1; ++x)
            for (int z = -1; z <= 1; ++z) layout.floors.emplace_back(x, 2, z);
        return std::make_shared<const NavBlockLayout::Slots>(std::move(layout));
    }();
    container.Add<NavBlockLayout>().slots = slots;
    AddGround(container, {{-1.5f, 1.4f, -1.5f}, {1.5f, 1.5f, 1.5f}});
}

void AddPeople(Town& town) {
    AddNavigation(town);
    town.AddSystem<AIManager>("People").charactersList = Townsfolk();
    AddSteeringTool(town);
}

}  // namespace hamletry
