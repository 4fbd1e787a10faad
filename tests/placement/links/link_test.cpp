/*
 * Shared checks for the tests of ladders, stairs, balconies and bridges. They go through the four
 * placement systems and compare the slot grid, which says what is where, with the pieces each
 * system has drawn.
 */
#include "placement/links/link_test.h"

#include "placement/links/balcony_placement_system.h"
#include "placement/links/bridge_placement_system.h"
#include "placement/links/ladder_placement_system.h"
#include "placement/links/stair_placement_system.h"

namespace hamletry {

std::vector<SmallGridPlacementBase*> LinkTest::LinkSystems() {
    return {&The<LadderPlacementSystem>(), &The<StairPlacementSystem>(), &The<BalconyPlacementSystem>(),
            &The<BridgePlacementSystem>()};
}

std::optional<Color> LinkTest::HighlightOf(const PlacementTool& tool, int index) {
    const HighlightObject& highlighter = *tool.highlighters.at(index);
    if (!highlighter.Owner().IsActive()) return std::nullopt;
    return highlighter.meshes.at(0)->GetMaterial().baseColor;
}

void LinkTest::ExpectPiecesOnExactlyTheirSlots() {
    for (const SmallGridPlacementBase* system : LinkSystems()) {
        std::vector<Int3> drawn, held = SlotsHolding(system->thisData);
        // Mini bridges are a slot kind of their own but are drawn by the bridge system, so their
        // slots are added to what it must show.
        if (system->thisData == SlotData::Bridge)
            std::ranges::copy(SlotsHolding(SlotData::Mini_Bridge), std::back_inserter(held));
        // An entry without a piece is not counted as drawn, so a held slot with such an entry
        // fails.
        for (const auto& [slot, piece] : system->placedGraphicsDict)
            if (piece) drawn.push_back(slot);
        EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(held)) << system->Owner().name;
    }
}

}  // namespace hamletry
