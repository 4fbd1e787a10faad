#pragma once

#include "characters/navigation/pathfinding_system.h"
#include "engine/scene/scene.h"
#include "support/town_queries.h"
#include "support/town_test.h"

namespace hamletry {

/// A town that starts as one quay, from (10, 0, 10) to (17, 0, 14). The floor on top of it is at slot level 3.
class GroundTest : public TownTest {
protected:
    using Rows = std::vector<std::string>;

    GroundTest() { Play("tool stone\nfill 10 0 10 17 0 14"); }

    /// Clicks the tops of the quay's voxels, given by x and z.
    void ClickOnQuay(std::initializer_list<Int2> places, Player::Button button = Player::Button::Left) {
        for (const Int2 place : places) player.Click({{place.x, 0, place.y}}, button);
    }
    void Erase(Int2 place) { ClickOnQuay({place}, Player::Button::Right); }

    /// One letter for each cell of a level, seen from above: the first row is the farthest forward.
    static Rows Map(Int3 from, Int2 size, const std::function<char(Int3)>& letterAt) {
        Rows rows(size.y);
        for (int z = 0; z < size.y; ++z)
            for (int x = 0; x < size.x; ++x) rows[size.y - 1 - z] += letterAt(from + Int3(x, 0, z));
        return rows;
    }

    static bool IsWalkable(Int3 slot) { return PathfindingSystem::Instance->IsUsable(slot); }
};

}  // namespace hamletry
