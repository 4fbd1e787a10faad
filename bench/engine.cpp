/*
 * Measures parts of the engine apart from any real town: still pieces, adding a piece, a short
 * path search and music synthesis. Two of the rows compare a small scene with a large one, so they
 * show whether a local operation grows dearer with the size of its surroundings.
 */
#include "engine/engine.h"

#include "characters/navigation/pathfinding_system.h"
#include "content/kit/kit.h"
#include "content/navigation/nav_kit.h"
#include "content/sound/sounds.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "groups.h"
#include "player/photographer.h"
#include "support/table.h"
#include "support/towns.h"

namespace hamletry {
namespace {

// Multiplying by 7919 modulo 9216 scatters neighbouring numbers over the layer without using a
// cell twice, so pieces added in sequence are not neighbours in space. All of them share one mesh,
// built on the first call.
void AddPiece(int number) {
    static const MeshPtr mesh = Box(Vec3(0.8f), Palette::Brick).Build();
    const int shuffled = number * 7919 % (96 * 96);
    Show(Object::Create("Piece").SetPosition({shuffled % 96, number / (96 * 96), shuffled / 96}), mesh);
}

void OpenSceneOfPieces(Player& player, int count) {
    Scene::Open([count] {
        Object::Create("Camera").SetPosition({-30, 90, -50}).Add<Camera>().Owner().LookAt({48, 0, 48});
        Object::Create("Sun").SetRotation(Euler({45, -30, 0})).Add<Light>().type = Light::Type::Directional;
        for (int number = 0; number < count; ++number) AddPiece(number);
    });
    AddRenderer(player);
}

void MeasureStillPieces() {
    Player player;
    OpenSceneOfPieces(player, 30'000);
    Table::Row("a frame of 30,000 still pieces, before drawing", FramesOf(player, "wait 10").Mean(), "ms", 0.3);
    // The statistics describe the latest picture, so something has to be drawn before they are
    // read.
    for (int picture = 0; picture < 2; ++picture) DrawPicture(player);
    Table::Row("their draw calls", player.GetPhotographer().renderer.LastPicture().calls, "", 200);
}

/// From its making until it is merged.
double CostOfAddingPiece(int among) {
    Player player;
    OpenSceneOfPieces(player, among);
    return MeanCost(300, [&] {
        // The parameter is a copy that counts on with every run, so 300 runs take a scene from
        // 1,000 pieces to 1,300, or from 30,000 to 30,300.
        AddPiece(among++);
        for (int frame = 0; frame < 2; ++frame) {
            Engine::Step(0.3f);
            player.GetPhotographer().renderer.Prepare();
        }
    });
}

/// Ten slots across a square floor.
double CostOfShortSearch(int floorWidth) {
    // Widths of 24 and 96 give 576 and 9,216 walkways, 16 times as many, while the ends of the
    // search stay the same: 5 slots along x and 5 along z.
    Player player;
    player.OpenNewTown();
    Object& floor = Object::Create("Floor");
    for (int x = 0; x < floorWidth; ++x)
        for (int z = 0; z < floorWidth; ++z) AddWalkway(floor, Vec3(x, 3, z) + 0.5f);
    player.Wait(1.1f);
    return MeanCost(5000, [] { PathfindingSystem::Instance->FindPath({0, 3, 0}, {5, 3, 5}, -1); });
}

double CostOfOneSecondOfMusic() {
    // The buffer holds as many samples as one second has, and every run overwrites it from the one
    // stream opened here.
    std::vector<StereoSample> samples(AudioClip::SampleRate);
    const auto stream = Sounds::Music().front()->open();
    return MeanCost(20, [&] { stream(samples); });
}

}  // namespace

void MeasureEngine() {
    MeasureStillPieces();
    Table::Row("adding a piece to 30,000, against adding it to 1,000",
               CostOfAddingPiece(30'000) / CostOfAddingPiece(1'000), "x", 2);
    Table::Row("a short path search on a floor 16 times as large", CostOfShortSearch(96) / CostOfShortSearch(24), "x",
               2);
    Table::Row("synthesising a second of music", CostOfOneSecondOfMusic(), "ms");
}

}  // namespace hamletry
