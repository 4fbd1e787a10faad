#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "support/town_queries.h"
#include "support/town_test.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

/// A town with a quay from (4, 0, 4) to (13, 0, 13) to build on.
class AddonTest : public TownTest {
protected:
    /// Rows of letters along x, the first row at the back.
    using Plan = std::vector<std::string>;
    static inline const Int3 Origin{5, 1, 5};

    AddonTest() { Play("tool stone\nfill 4 0 4 13 0 13"); }

    /// From `Origin`: '#' is one storey of the selected tile, and '2' is two.
    void Build(const Plan& plan) {
        for (int z = 0; z < std::ssize(plan); ++z)
            for (int x = 0; x < std::ssize(plan[z]); ++x)
                if (plan[z][x] != ' ')
                    player.SetBox(Origin + Int3(x, 0, z), Origin + Int3(x, plan[z][x] == '2', z), true);
        Settle();
    }
    void Demolish() { Play("clear 4 1 4 13 4 13"); }
    void Settle() { player.Wait(1); }

    /// Writes slots as a tool would.
    void Write(const std::vector<Int3>& slots, SlotData kind) {
        for (const Int3 slot : slots) Grid3By3::AddData(slot, kind);
        Grid3By3::UpdateAllSystems();
        Settle();
    }
    /// The slots of a ladder against the middle of a voxel's back.
    static std::vector<Int3> LadderBehind(Int3 voxel) {
        return {3 * voxel + Int3(1, 0, -1), 3 * voxel + Int3(1, 1, -1), 3 * voxel + Int3(1, 2, -1)};
    }

    /// The slots in which the pieces of all systems of one class stand.
    template <class System>
    static std::vector<Int3> SlotsDrawnBy() {
        std::vector<Int3> slots;
        for (const System* system : Scene::Root().GetAllInChildren<System>())
            for (const Object* piece : system->graphicsParent->Children())
                slots.push_back(Grid3By3::GetSlotCoordinatesFromPosition(piece->Position() + 0.1f * Axis::Up));
        return slots;
    }
};

}  // namespace hamletry
