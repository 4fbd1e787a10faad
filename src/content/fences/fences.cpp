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

/// What an outer side of a fence finds beyond it. The offsets are those of a side that looks forward.
struct Beyond {
    std::vector<std::pair<Int3, SlotKinds>> slots;
    bool gate = true;
    /// For a balcony round the end of a wall, the hand on which it lies.
    std::optional<Int3> balconyHand;
};

/// A balcony that comes round the end of a wall on this hand. The wall of another kind of building reads as empty, but
/// the middle of its face does not, and that tells the side along the wall from the side along the balcony.
Beyond Ledge(Int3 hand) {
    using namespace Dir;
    return {.slots = {{Forward, {Empty}},
                      {Forward + Down, {Empty}},
                      {Forward - hand, AllBut({AnyDecoration})},
                      {hand, {AnyBuildingOrStone, Empty}},
                      {Forward + hand, {Balcony}}},
            .balconyHand = hand};
}

/// Two slots of a flight lie along a top, and only one can be stepped on: the later of those below, where it arrives,
/// and the earlier of those on the level, where it starts. Seen from the top, it climbs from right to left.
std::vector<Beyond> WhatLiesBeyond() {
    using namespace Dir;
    const SlotKinds noStairs = AllBut({Stairs});
    return {{{{Forward + Down, {AnyLadder, Bridge}}}},
            {{{Forward, {Balcony, Mini_Bridge, AnyLadder, Door_Decoration}}}},
            {{{Forward + Down, {Stairs}}, {Forward + Right + Down, {Stairs}}}},
            {{{Forward, {Stairs}}, {Forward + Right, noStairs}, {Forward + Right + Down, noStairs}}},
            Ledge(Left),
            Ledge(Right),
            {.gate = false}};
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
    return {std::move(parts), {building, LB_Center}, {"? ? ?",
                                                      "B B B",
                                                      "? B ?"}, {"? ? ?",
                                                                 "B B ?",
                                                                 "? B ?"}};
    // clang-format on
}

// Each voxel is fenced by itself, so only the middle of its top tells which way is out.
FenceStyle OnRandomBuildings(FenceParts parts) {
    // clang-format off
    return {std::move(parts), {RB_Center}, {"? ? ?",
                                            "? ? ?",
                                            "? B ?"}, {"? ? ?",
                                                       "? ? ?",
                                                       "B ? ?"}};
    // clang-format on
}

PatternOf<SlotData> FencePattern(const FenceStyle& style, const Beyond& forward, const Beyond* right) {
    auto pattern = SlotLegend({{'B', style.building}}).Levels({.below = right ? style.corner : style.straight});
    for (const auto& [at, kinds] : forward.slots) Require(pattern, at, kinds);
    if (right)
        for (const auto& [at, kinds] : right->slots) Require(pattern, {at.z, at.y, -at.x}, kinds);
    return pattern;
}

/// Whether a corner with these two outer sides is worth a piece. Two sides that want different things of one slot never
/// meet: a balcony round the corner needs the slot beyond the other side bare. And the balcony at the corner opens both
/// sides by itself, so two ledges lean on it together or not at all.
bool CornerMeets(const FenceStyle& style, const Beyond& forward, const Beyond& right) {
    if (forward.balconyHand && right.balconyHand &&
        (*forward.balconyHand == Dir::Right) != (*right.balconyHand == Dir::Left))
        return false;
    const auto pattern = FencePattern(style, forward, &right).CopyToArray();
    return std::ranges::none_of(pattern, [](const auto* entry) { return entry->slotsArray.empty(); });
}

Template FencePiece(const FenceStyle& style, const Beyond& forward, const Beyond* right) {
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
    return Piece(forward.gate || (right && right->gate) ? "Gate" : "Fence", build, FencePattern(style, forward, right),
                 Unmirrored);
}

SlotTablePtr FenceTable() {
    const FenceStyle styles[] = {OnLargeBuilding(TimberFence(), LargeBuilding_Style1),
                                 OnLargeBuilding(Balustrade(), LargeBuilding_Style2), OnRandomBuildings(PicketFence())};
    const std::vector<Beyond> sides = WhatLiesBeyond();
    std::vector<Template> pieces;
    for (const FenceStyle& style : styles) {
        for (const Beyond& forward : sides) pieces.push_back(FencePiece(style, forward, nullptr));
        for (const Beyond& forward : sides)
            for (const Beyond& right : sides)
                if (CornerMeets(style, forward, right)) pieces.push_back(FencePiece(style, forward, &right));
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
