#pragma once

#include "engine/scene/scene.h"
#include "support/town_test.h"
#include "world/placement/small_grid_placement_base.h"

namespace hamletry {

/// A town for stairs, ladders, bridges and balconies. In the end each of their slots has a piece, and no other has.
class LinkTest : public TownTest {
protected:
    ~LinkTest() override { ExpectPiecesOnExactlyTheirSlots(); }

    template <class T>
    static T& System() {
        return *Scene::Root().GetInChildren<T>();
    }
    static std::vector<SmallGridPlacementBase*> LinkSystems();
    /// From the bottom up, then by x, then by z.
    static std::vector<Int3> SlotsOf(SlotData kind);
    /// The colour of a tool's highlighter; none while it is hidden.
    static std::optional<Color> HighlightOf(const PlacementTool& tool, int index = 0);
    static void ExpectPiecesOnExactlyTheirSlots();
};

}  // namespace hamletry
