/*
 * Makes the ladder pieces for each combination of top, foot and direction, and sets up the tool
 * that places them. `LadderTable` adds the models of a head and a foot to one length of ladder,
 * and `LadderPiece` pairs that mesh with the pattern and walkways for the same head and foot.
 * Within each loop the case without a requirement comes last, because its pattern accepts what the
 * others do.
 */
#include "content/kit/kit.h"
#include "content/links/ladder_models.h"
#include "content/links/link_kit.h"
#include "content/links/links.h"
#include "content/town/feedback.h"
#include "content/town/town.h"
#include "placement/links/ladder_placement_system.h"

namespace hamletry {
namespace {

using namespace LadderModels;
using enum SlotData;

enum class Head { RunsOn, Trapdoor, OverTheEdge, Blunt };
enum class Foot { RunsOn, ReachesDown, Stands };

/// Each kind is the same ladder, turned so many quarters.
constexpr SlotData KindsByTurn[] = {Ladder_Forward, Ladder_Right, Ladder_Back, Ladder_Left};
// The feet are 0.3 in front of the rungs, which puts them at z = 0.03, close to the slot's middle.
const Vec3 ClimbersFeet{0, 0, RungZ + 0.3f};

Model HeadModel(Head head) {
    if (head == Head::RunsOn) return {};
    return Brackets(0.62f) + (head == Head::Trapdoor ? Trapdoor() : head == Head::OverTheEdge ? GrabRails() : Model());
}

Model FootModel(Foot foot) {
    if (foot == Foot::RunsOn) return {};
    // A foot that reaches down draws a second length in the slot below, so the ladder meets the
    // road or balcony there.
    return Brackets(0.3f) + (foot == Foot::ReachesDown ? Length().At(Axis::Down) : Model());
}

PatternOf<SlotData> LadderPattern(SlotData kind, Head head, Foot foot) {
    PatternOf<SlotData> pattern = PatternAround(kind);
    if (head == Head::RunsOn) Require(pattern, Dir::Up, {AnyLadder});
    if (head == Head::Trapdoor) Require(pattern, Dir::Up, {Balcony});
    // The climber steps off over the wall behind, so the slot above that wall must hold no wall of
    // its own. Otherwise the ladder ends as `Blunt`.
    if (head == Head::OverTheEdge) Require(pattern, Dir::Up + Dir::Back, AllBut(WallKinds));
    if (foot == Foot::RunsOn) Require(pattern, Dir::Down, {AnyLadder});
    if (foot == Foot::ReachesDown) Require(pattern, Dir::Down, {AnyRoad, Balcony});
    return pattern;
}

/// On a floor the floor's own waypoint wins, so that passers-by do not start to climb.
Walkway Rungs(SlotData kind, Foot foot) {
    // There is no way back from the rungs, as the wall is there; `WaysAcross` keeps the ways up
    // and down.
    return {WaysAcross({Dir::Forward, Dir::Left, Dir::Right}), kind, ClimbersFeet, foot == Foot::Stands ? -1 : 1};
}

Template LadderPiece(int turns, Head head, Foot foot, MeshPtr mesh) {
    // The kind already tells the direction, so the rotation is fixed to `turns` and mirroring is
    // off.
    const SlotData kind = KindsByTurn[turns];
    const auto build = [=](Object& piece) {
        Show(piece, mesh, 0);
        AddWalkway(piece, Vec3(0), Rungs(kind, foot));
        if (head == Head::OverTheEdge)
            AddWalkway(piece, Axis::Up, {WaysAcross({Dir::Back, Dir::Left, Dir::Right}), kind, ClimbersFeet, 1});
    };
    return Piece("Ladder", build, LadderPattern(kind, head, foot), {.allowMirror = false, .overrideRotation = turns});
}

SlotTablePtr LadderTable() {
    std::vector<Template> pieces;
    for (Head head : {Head::RunsOn, Head::Trapdoor, Head::OverTheEdge, Head::Blunt}) {
        for (Foot foot : {Foot::RunsOn, Foot::ReachesDown, Foot::Stands}) {
            // Four heads and three feet make 12 meshes; each is shared by its four turns, which
            // gives 48 pieces.
            const MeshPtr mesh = BuildOnSlotFloor(Length() + HeadModel(head) + FootModel(foot));
            for (int turns = 0; turns < 4; ++turns) pieces.push_back(LadderPiece(turns, head, foot, mesh));
        }
    }
    return SlotTable(pieces);
}

}  // namespace

void AddLadders(Town& town) {
    static const SlotTablePtr table = LadderTable();
    // The scaling, together with the offset of 0.03 below, keeps the ghost's faces from coinciding
    // with those of a ladder in the same place.
    static const MeshPtr ghost = BuildOnSlotFloor(Length().Repeated(3, Axis::Up).Scaled({1.1f, 1.01f, 1}).Painted({}));
    auto& ladders = town.AddSystem<LadderPlacementSystem>("Ladders");
    ladders.thisSlotPossibilities = {Empty, AnyLadder, Vegetation, Fence};
    ladders.lookupTable = table;
    ladders.tileEffects = AddTileEffects(ladders.Owner(), Sounds::Ladder());
    ladders.highlightsPositionOffset = {0, 0, 0.03f};
    AddHighlighter(ladders, ladders.Owner(), ghost);
}

}  // namespace hamletry
