#pragma once

#include <vector>

#include "addons/shared/slot_set.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/tile_slots.h"

/// What roofs and fences both need to know about the tops of buildings.
namespace hamletry {

/// The cells on one level that can be reached from `start` through passable ones, breadth first, `start` included.
/// Nothing outside the grid is passable.
template <class Passable>
std::vector<Int3> Flood(Int3 start, Passable passable) {
    std::vector<Int3> reached{start};
    SlotSet seen;
    seen.Add(start);
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Int3 direction : LevelEditorComponent::Neighbours) {
            const Int3 cell = reached[next] + direction;
            if (seen.Contains(cell) || !passable(cell)) continue;
            seen.Add(cell);
            reached.push_back(cell);
        }
    }
    return reached;
}

/// The slot holds exactly this kind, with nothing built on it.
bool IsOpenTop(Int3 slot, SlotData kind);
/// The open top slots of this kind that are connected to `start`, which is included.
std::vector<Int3> ConnectedTop(Int3 start, SlotData kind);

/// What opens a top to people, besides a ladder, a bridge or stairs beside it and a balcony at its corner.
struct TopAccess {
    SlotKinds standingOnTop;
    /// The kind of building that carries whatever stands on a slot.
    SlotData (*buildingAt)(Int3 slot);

    /// Whether people arrive next to this slot of a building of this kind.
    bool Reaches(Int3 slot, SlotData kind) const;
};

}  // namespace hamletry
