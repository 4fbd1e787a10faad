/*
 * Tells which building slots form an open top and whether people can step onto it from a slot
 * beside it.
 */
#include "addons/shared/building_top.h"

namespace hamletry {

using enum SlotData;

namespace {

bool TouchesBalcony(Int3 slot) {
    return std::ranges::any_of(LevelEditorComponent::DiagonalNeighbours,
                               [&](Int3 diagonal) { return Grid3By3::GetData(slot + diagonal) == Balcony; });
}

}  // namespace

bool IsOpenTop(Int3 slot, SlotData kind) {
    return Grid3By3::GetData(slot) == kind && !Grid3By3::Holds(slot + Dir::Up, AnyBuildingOrStone);
}

std::vector<Int3> ConnectedTop(Int3 start, SlotData kind) {
    // The start is taken in untested, so the result holds at least that slot even when something
    // covers it.
    return Flood(start, [kind](Int3 slot) { return IsOpenTop(slot, kind); });
}

bool TopAccess::Reaches(Int3 slot, SlotData kind) const {
    return std::ranges::any_of(LevelEditorComponent::Neighbours, [&](Int3 direction) {
        const Int3 beside = slot + direction;
        if (!Grid3By3::InBounds(beside)) return false;
        const SlotData level = Grid3By3::GetData(beside), above = Grid3By3::GetData(beside + Dir::Up);
        if (level == Bridge || level == Stairs || Accepts(AnyLadder, level)) return true;
        // Also for a balcony: one that hangs across an air slot from the top's edge is out of a person's step.
        if (buildingAt(beside) != kind) return false;
        // The balcony is sought one level up, diagonally from the neighbour: for slot (4,2,4) and
        // neighbour (5,2,4), the search runs around (5,3,4).
        if (above == Empty || above == Fence) return TouchesBalcony(beside + Dir::Up);
        return above == Door_Decoration ? IsLargeBuildingKind(kind) : AnyAccepts(standingOnTop, above);
    });
}

}  // namespace hamletry
