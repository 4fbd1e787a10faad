#include "content/fences/fences.h"

#include "addons/fences/fence_addon_system.h"
#include "content/fences/fence_models.h"
#include "content/kit/show.h"
#include "content/navigation/nav_kit.h"
#include "content/town/feedback.h"
#include "content/town/pieces.h"
#include "content/town/town.h"

namespace hamletry {

using enum SlotData;

namespace {

/// What an outer side of a fence finds beyond it: on its own level, and on that of the top it stands on.
struct Beyond {
    SlotKinds level, below;
    bool gate;
    int ledge = 0;  ///< On which hand, if any, a balcony comes round the end of a wall: -1 left, 1 right.
};

const Beyond Nothing{{Ignore}, {Ignore}, false};
const Beyond Sides[] = {{{Ignore}, {AnyLadder, Bridge, Stairs}, true},
                        {{Balcony, Mini_Bridge, Stairs, AnyLadder, Door_Decoration}, {Ignore}, true},
                        {{Empty}, {Empty}, true, -1},
                        {{Empty}, {Empty}, true, 1},
                        Nothing};

void RequireLedge(PatternOf<SlotData>& pattern, Int3 outward, Int3 hand) {
    if (hand == Int3(0)) return;
    // The wall of another kind of building reads as empty.
    Require(pattern, hand, {AnyBuildingOrStone, Empty});
    Require(pattern, hand + outward, {Balcony});
}

/// How one kind of building is fenced. The pictures show the top below a fence whose outer side is forward, and below
/// one whose outer sides are forward and right.
struct FenceStyle {
    FenceParts parts;
    SlotKinds building;
    Picture straight, corner;
};

FenceStyle OnLargeBuilding(FenceParts parts, SlotData building) {
    // clang-format off
    return {std::move(parts), {building, LB_Center}, {"? f ?",
                                                      "B B B",
                                                      "? B ?"}, {"? f ?",
                                                                 "B B r",
                                                                 "? B ?"}};
    // clang-format on
}

// Each voxel is fenced by itself, so only the middle of its top tells which way is out.
FenceStyle OnRandomBuildings(FenceParts parts) {
    // clang-format off
    return {std::move(parts), {RB_Center}, {"? f ?",
                                            "? ? ?",
                                            "? B ?"}, {"? f ?",
                                                       "? ? r",
                                                       "B ? ?"}};
    // clang-format on
}

Template FencePiece(const FenceStyle& style, const Beyond& forward, const Beyond* right) {
    const Beyond& side = right ? *right : Nothing;
    const SlotLegend legend(
        {{'B', style.building}, {'F', forward.level}, {'f', forward.below}, {'R', side.level}, {'r', side.below}});
    auto pattern =
        legend.Levels({.level = {"? F ?", "? ? R", "? ? ?"}, .below = right ? style.corner : style.straight});
    RequireLedge(pattern, Dir::Forward, forward.ledge * Dir::Right);
    RequireLedge(pattern, Dir::Right, side.ledge * Dir::Back);

    const auto partFor = [&](const Beyond& beyond) { return beyond.gate ? style.parts.gate : style.parts.railing; };
    Model model = partFor(forward);
    if (right) model += partFor(*right).Turned(90) + style.parts.cornerPost;
    const auto build = [mesh = model.Build(), closedAhead = !forward.gate,
                        closedRight = right && !right->gate](Object& piece) {
        Show(piece, mesh, 0);
        const Vec3 slot = 0.5f * Axis::Up;
        if (closedAhead && closedRight)
            AddBarrier(piece, slot, {Dir::Forward, Dir::Right});
        else if (closedAhead || closedRight)
            AddBarrier(piece, slot, {closedAhead ? Dir::Forward : Dir::Right});
    };
    return Piece(forward.gate || side.gate ? "Gate" : "Fence", build, pattern, {.allowMirror = false});
}

SlotTablePtr FenceTable() {
    const FenceStyle styles[] = {OnLargeBuilding(TimberFence(), LargeBuilding_Style1),
                                 OnLargeBuilding(Balustrade(), LargeBuilding_Style2), OnRandomBuildings(PicketFence())};
    std::vector<Template> pieces;
    for (const FenceStyle& style : styles) {
        for (const Beyond& forward : Sides) pieces.push_back(FencePiece(style, forward, nullptr));
        for (const Beyond& forward : Sides)
            for (const Beyond& right : Sides) pieces.push_back(FencePiece(style, forward, &right));
    }
    pieces.push_back(Piece("Fence post", Showing(TimberFence().cornerPost.Build()), SlotLegend({}).Level(Anything)));
    return SlotTable(std::move(pieces));
}

}  // namespace

void AddFences(Town& town) {
    static const SlotTablePtr table = FenceTable();
    auto& fences = town.AddSystem<FenceAddonSystem>("Fences");
    fences.thisSlotPossibilities = {Empty, Fence};
    fences.neighboringInfluencersList = {AnyLadder,       Stairs,  Bridge, Mini_Bridge,
                                         Door_Decoration, Balcony, Column, AnyBuildingOrStone};
    fences.lookupTable = table;
    fences.graphicsPositionOffset.y = -0.5f;
    fences.graphicsEffects = AddBounce(fences.Owner());
    fences.graphicsEffects->randomStartDelay = {0, 0.25f};
}

}  // namespace hamletry
