/*
 * Checks what surrounds the town: the water and the glass container that follow its size, the
 * table beneath them, and the lamps that follow day and night. The Tank tests edit the town
 * through scripts, give the tank a moment to react, and then measure the meshes in world space.
 * MeshBounds does the measuring, and Ground reduces the result to whole numbers on the ground
 * plane. The last test switches the cycle directly and compares the lamps, the main light and the
 * sky.
 */
#include "content/kit/kit.h"
#include "content/kit/night_light.h"
#include "engine/scene/scene.h"
#include "interface/day_night/day_night_reactor_object.h"
#include "interface/surroundings/container_generator.h"
#include "interface/surroundings/simple_mesh_generator.h"
#include "interface/surroundings/table_material_switcher.h"
#include "support/town_queries.h"
#include "support/town_test.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {
namespace {

Bounds MeshBounds(const Object& object) {
    // Starts inside out, so the first corner taken in replaces both ends. An object without a mesh
    // keeps these bounds, with the minimum above the maximum.
    Bounds all{Vec3(1e9), Vec3(-1e9)};
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        // Each mesh is measured in its own space and then moved to world space, so renderers
        // anywhere below the object can be joined into one box.
        const Bounds bounds = renderer->GetMesh()->CalculateBounds().Transformed(renderer->Owner().LocalToWorld());
        all.Encapsulate(bounds.min);
        all.Encapsulate(bounds.max);
    }
    return all;
}

/// The lowest x and z and the highest x and z, to the nearest unit.
glm::ivec4 Ground(const Object& object) {
    const Bounds bounds = MeshBounds(object);
    return glm::round(Vec4(bounds.min.x, bounds.min.z, bounds.max.x, bounds.max.z));
}

class Tank : public TownTest {
protected:
    // The short wait lets the tank notice the edit. With an empty string this just waits, which
    // the tests use after changing the water directly.
    void Edit(const std::string& lines) { Play(lines + "\nwait 0.1"); }

    // Both are looked up while the fixture is built, which happens after the TownTest base has
    // been constructed.
    SimpleMeshGenerator& water = The<SimpleMeshGenerator>();
    Object& container = The<ContainerGenerator>().Owner();
};

TEST_F(Tank, EnclosesTheTownAsItGrowsAndShrinks) {
    // Each row starts from the town the last one left. A lone tile at 16, 16 has a tank from 33 to
    // 63 both ways. Adding one at x 25, z 2 moves the highest x to 81 and the lowest z to 3 and
    // leaves the other two sides alone. Clearing a tile must bring the sides back in.
    const std::pair<const char*, glm::ivec4> steps[] = {
        {"fill 16 0 16 16 0 16", {33, 33, 63, 63}},
        {"fill 25 0 2 25 0 2", {33, 3, 81, 63}},
        {"clear 25 0 2 25 0 2\nclear 16 0 16 16 0 16", {33, 33, 63, 63}},
        {"fill 0 0 31 0 0 31", {-3, 33, 63, 99}},
        {"clear 0 0 31 0 0 31", {33, 33, 63, 63}},
        {"fill 0 0 31 0 0 31", {-3, 33, 63, 99}},
    };
    for (const auto& [edit, ground] : steps) {
        Edit(edit);
        EXPECT_EQ(Ground(water.Owner()), ground) << edit;
        EXPECT_EQ(Ground(*container.Find("Glass Parent")), ground) << edit;
        // The counts stay the same after each edit, so a rebuild has to replace the old faces and
        // glass and not add to them.
        EXPECT_EQ(water.Owner().Children().size(), 6u);
        EXPECT_EQ(container.Children().size(), 2u);
    }
}

TEST_F(Tank, GrowsWhenTheTownWidensAroundTheSameCentre) {
    Edit("fill 16 0 16 16 0 16");
    // The middle of 2 and 30 is 16, the same as for the first tile alone. A tank that compared
    // only centres would miss the change. Both tiles are set directly, with no time passing
    // between them.
    for (const int x : {2, 30}) LevelEditorComponent::Instance->SetTileContents({x, 0, 16}, true);
    Play("wait 1");
    EXPECT_EQ(Ground(water.Owner()), glm::ivec4(3, 33, 96, 63));
}

TEST_F(Tank, IsRebuiltForTheBorderButNotForATileWithinTheTown) {
    water.ToggleWaterBorder();
    Edit("");
    EXPECT_EQ(Ground(water.Owner()), glm::ivec4(33, 33, 63, 63));

    Edit("fill 5 0 5 5 0 5\nfill 25 0 25 25 0 25");
    // This reference tests false once its object is gone. The tile added next lies within the
    // town, so the surface must still be the same object and not a rebuilt one.
    const Ref<Object> surface = water.Owner().Find("Water Surface");
    Edit("fill 9 0 9 9 1 9");
    EXPECT_TRUE(surface);
    EXPECT_EQ(Ground(water.Owner()), glm::ivec4(15, 15, 78, 78));
    // Toggled back, the border moves each side out by 3: from 15 to 12 and from 78 to 81.
    water.ToggleWaterBorder();
    Edit("");
    EXPECT_EQ(Ground(water.Owner()), glm::ivec4(12, 12, 81, 81));
}

TEST_F(Tank, HasWholeFacesThatLookTheirWayEvenAtNoResolution) {
    // Set before the edit, so the rebuild that the edit causes uses it. Even then each face must
    // have its two triangles.
    water._resolutionCoefficient = 0;
    Edit("fill 16 0 16 16 0 16");
    for (const MeshRenderer* face : water.Owner().GetAllInChildren<MeshRenderer>()) {
        // Works on a copy, whose normals are calculated again from the order of the triangles'
        // corners. If they match the stored ones, each face is wound towards the side it claims to
        // look at.
        Mesh wound = *face->GetMesh();
        ASSERT_EQ(wound.TriangleCount(), 2u);
        wound.RecalculateNormals();
        EXPECT_EQ(wound.vertices[0].normal, face->GetMesh()->vertices[0].normal) << face->Owner().name;
    }
    EXPECT_EQ(MeshBounds(water.Owner()).min.y, 0);
    EXPECT_EQ(MeshBounds(water.Owner()).max.y, 1.5f);
}

TEST_F(Tank, IsNeverShrunkInsideOut) {
    // Twenty steps are more than the tank is deep: at 3 a step, a depth of 30 would be used up
    // after ten.
    for (int step = 0; step < 20; ++step) water.ShrinkForward();
    Edit("");
    const float least = water.Dimensions.z;
    EXPECT_GT(least, 0);
    EXPECT_LE(least, 3);
    const Bounds wet = MeshBounds(water.Owner());
    EXPECT_NEAR(wet.max.z - wet.min.z, least, 1e-3f);
    // Growth starts from the least depth at once, so the shrinking steps that had no effect must
    // not have been saved up.
    water.ExpandWaterForward();
    EXPECT_NEAR(water.Dimensions.z, least + 3, 1e-3f);
}

TEST_F(Tank, KeepsTheOutlineOfATileToComeClearOfItsGlassAndFrame) {
    Edit("tool stone\nfill 14 0 14 17 0 17\nfill 21 0 16 21 0 16\nhover 22 -1 16 up");
    Edit("clear 21 0 16 21 0 16\ntool large1");
    // The glass begins where the water ends, give or take its edge's retraction.
    const Bounds tank = MeshBounds(container), inside = Bounds::Around(water.SurfaceCenter(), water.Dimensions + 0.05f);
    // Looks at the ground plan alone and ignores height. Boxes that merely touch do not overlap.
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
    };
    const auto contains = [](const Bounds& a, const Bounds& b) {
        return a.min.x <= b.min.x && b.max.x <= a.max.x && a.min.z <= b.min.z && b.max.z <= a.max.z;
    };
    const Object& outline = *Scene::Root().Find("Tile outline");
    const std::pair<Int3, const char*> cells[] = {
        {{20, 0, 16}, "inside, by the wall"},
        {{21, 0, 16}, "beyond the wall on the right"},
        {{16, 0, 10}, "beyond the back wall"},
        {{21, 0, 21}, "beyond a corner"},
        {{25, 0, 16}, "far out"},
    };
    for (const auto& [cell, where] : cells) {
        // Points at the top of the cell below, so the outline appears in the cell that is listed.
        Edit(fmt::format("hover {} {} {} up", cell.x, cell.y - 1, cell.z));
        const Bounds drawn = MeshBounds(outline);
        // The outline must lie wholly within the water or wholly clear of the tank, so it never
        // cuts through the glass or the frame.
        EXPECT_TRUE(contains(inside, drawn) || !overlap(drawn, tank)) << where;
        EXPECT_GT(std::min(drawn.Size().x, drawn.Size().z), 1.75f) << where << ": still most of a tile";
        EXPECT_GT(drawn.Size().y, 2.8f) << where;
    }
    // The outline now belongs to the last cell, which is far from the glass and so needs no
    // trimming: its two sides are equal.
    EXPECT_NEAR(MeshBounds(outline).Size().x, MeshBounds(outline).Size().z, 0.01f) << "far out, it is whole";
}

TEST_F(Tank, StandsOnATableThatKeepsItsChosenMaterial) {
    auto& table = The<TableMaterialSwitcher>();
    EXPECT_NEAR(MeshBounds(container).min.y, table.Owner().Position().y, 1e-4);
    // Only 3 is a valid index here. The calls with -1 and 99 come after it and must change
    // nothing, and the edit below shows that the choice also outlasts a change of the tank.
    for (const int index : {3, -1, 99}) table.SwitchMaterial(index);
    Edit("fill 2 0 2 2 0 2");
    EXPECT_EQ(table.Owner().Get<MeshRenderer>()->GetMaterial(), table.tableMaterials.at(3));
}

using DayAndNight = TownTest;

TEST_F(DayAndNight, LampsOldAndNewFollowTheCycleAndEverySceneStartsByDay) {
    const auto addLamp = []() -> Object& {
        Object& lamp = Object::Create("Lamp");
        GlowAtNight(Show(lamp, Box(Vec3(1), Palette::LampGlass).Build()), Vec3(0), StreetLight);
        return lamp;
    };
    const auto isLit = [](const Object& lamp) {
        const bool shines = lamp.GetInChildren<Light>()->IsLive();
        // The glow of the glass and the light itself must agree, whichever state the lamp is in.
        EXPECT_EQ(lamp.Get<MeshRenderer>()->GetMaterial().emission, shines);
        return shines;
    };
    DayNightCycleManager& cycle = *DayNightCycleManager::Instance;
    const Object& old = addLamp();
    player.Step();
    EXPECT_FALSE(isLit(old));

    cycle.ToggleDayNight();
    // This lamp is made after the switch to night, so it cannot have seen the change and has to
    // take up the current state by itself.
    const Object& fresh = addLamp();
    player.Step();
    EXPECT_TRUE(isLit(old) && isLit(fresh));
    EXPECT_TRUE(cycle.nightState->isActiveNow && !cycle.dayState->isActiveNow);
    EXPECT_EQ(cycle.sceneLightMain->intensity, cycle.nightIntencity);
    EXPECT_EQ(SceneLighting::sky, cycle.nightSkybox);
    cycle.ToggleDayNight();
    // No step lies between the toggle and this check, so both lamps must go out within the call.
    EXPECT_FALSE(isLit(old) || isLit(fresh));

    // The cycle is a static and would carry the night over, so opening a town has to set it back
    // to day.
    Play("night\nnew");
    EXPECT_EQ(DayNightCycleManager::CurrentCycle, DayNightCycleManager::Cycle::Day);
    // Instance is read again, because the manager referred to above belonged to the scene that has
    // just been replaced.
    EXPECT_EQ(SceneLighting::sky, DayNightCycleManager::Instance->daySkybox);
}

}  // namespace
}  // namespace hamletry
