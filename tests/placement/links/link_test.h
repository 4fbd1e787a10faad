#pragma once

#include "engine/scene/scene.h"
#include "support/town_queries.h"
#include "support/town_test.h"
#include "world/placement/small_grid_placement_base.h"

namespace hamletry {

/// A town for stairs, ladders, bridges and balconies. In the end each of their slots has a piece, and no other has.
class LinkTest : public TownTest {
protected:
    ~LinkTest() override { ExpectPiecesOnExactlyTheirSlots(); }

    static std::vector<SmallGridPlacementBase*> LinkSystems();
    /// The colour of a tool's highlighter; none while it is hidden.
    static std::optional<Color> HighlightOf(const PlacementTool& tool, int index = 0);
    static void ExpectPiecesOnExactlyTheirSlots();
};

}  // namespace hamletry
