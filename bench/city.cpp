/*
 * Measures one populated city in a single player: its ordinary frames, a rebuild of its navigation
 * mesh, its pictures, and its road edits. The measurements share the town and run in a fixed
 * order, because each leaves its changes behind for the next.
 */
#include "characters/navigation/runtime_navmesh_generator.h"
#include "engine/scene/scene.h"
#include "groups.h"
#include "placement/roads/road_placement_system.h"
#include "player/people.h"
#include "player/photographer.h"
#include "support/ground_edits.h"
#include "support/table.h"

namespace hamletry {
namespace {

void MeasureLife(Player& player) {
    player.Wait(10);
    const Times frames = FramesOf(player, "hover 16 0 16 up\nwait 20");
    Table::Row(fmt::format("a frame before drawing, with {} people", CharactersByKey().size()), frames.Mean(), "ms", 2);
}

double CostOfNavigationMesh() {
    RuntimeNavmeshGenerator& generator = *RuntimeNavmeshGenerator::Instance;
    // The check runs inside the timed body, so a rebuild that yields no polygons fails instead of
    // passing as a quick one.
    return MeanCost(20, [&] {
        generator.BuildNavMesh();
        Require(!generator.surface->GetNavMesh().polygons.empty(), "the city has a navigation mesh");
    });
}

double WorstFrameOfRoadEdits(Player& player) {
    // The people would be most of the cost of these thousands of frames, and little of the worst one.
    SendPeopleHome(player);
    PlayScenario(player, "tool road");
    const auto& roads = *Scene::Root().GetInChildren<RoadPlacementSystem>();
    return WorstFrameOfToggling(player, roads, VoxelsOnGround({1, 1}, {31, 31}));
}

void MeasurePicture(Player& player) {
    PlayScenario(player, "tool stone\nview 35 35 170");
    AddRenderer(player);
    Table::Row("a frame with everybody posed for the picture", FramesOf(player, "wait 5").Mean(), "ms");
    // These two pictures come before the statistics and the timing below, so that work done just
    // for the first ones stays out of both.
    for (int picture = 0; picture < 2; ++picture) DrawPicture(player);
    const Renderer::Statistics picture = player.GetPhotographer().renderer.LastPicture();
    Table::Row("draw calls", picture.calls, "", 300);
    Table::Row("triangles", picture.triangles, "", 500'000);
    Table::Row("a picture at 1280 x 720", WaitFor([&] { DrawPicture(player); }), "ms");
    // The script ends by day, so each of the three repeats has a nightfall to play.
    const Times dayAndNight = QuickestOf(3, [&] { return FramesOf(player, "night\nwait 0.5\nday\nwait 0.5"); });
    Table::Row("worst frame of nightfall and daybreak", dayAndNight.Worst(), "ms", 16);
}

}  // namespace

// The road edits come last because they send the people home, whom the frames of city life and the
// posed picture need. The renderer is added after the first two rows, so those are taken without
// it.
void MeasureCity() {
    Player player;
    OpenCity(player);
    MeasureLife(player);
    Table::Row("rebuilding the navigation mesh", CostOfNavigationMesh(), "ms", 12);
    MeasurePicture(player);
    Table::Row("worst frame of any road edit", WorstFrameOfRoadEdits(player), "ms", 16);
}

}  // namespace hamletry
