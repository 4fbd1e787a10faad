#include "placement/links/link_test.h"

#include "placement/links/balcony_placement_system.h"
#include "placement/links/bridge_placement_system.h"
#include "placement/links/ladder_placement_system.h"
#include "placement/links/stair_placement_system.h"

namespace hamletry {

std::vector<SmallGridPlacementBase*> LinkTest::LinkSystems() {
    return {&System<LadderPlacementSystem>(), &System<StairPlacementSystem>(), &System<BalconyPlacementSystem>(),
            &System<BridgePlacementSystem>()};
}

std::vector<Int3> LinkTest::SlotsOf(SlotData kind) {
    const Int3 size = 3 * LevelEditorComponent::VoxelGridStatic->Dimensions();
    std::vector<Int3> slots;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            for (int z = 0; z < size.z; ++z)
                if (Grid3By3::Holds({x, y, z}, kind)) slots.emplace_back(x, y, z);
    return slots;
}

std::optional<Color> LinkTest::HighlightOf(const PlacementTool& tool, int index) {
    const HighlightObject& highlighter = *tool.highlighters.at(index);
    if (!highlighter.Owner().IsActive()) return std::nullopt;
    return highlighter.meshes.at(0)->GetMaterial().baseColor;
}

void LinkTest::ExpectPiecesOnExactlyTheirSlots() {
    for (const SmallGridPlacementBase* system : LinkSystems()) {
        std::vector<Int3> drawn, held = SlotsOf(system->thisData);
        if (system->thisData == SlotData::Bridge)
            std::ranges::copy(SlotsOf(SlotData::Mini_Bridge), std::back_inserter(held));
        for (const auto& [slot, piece] : system->placedGraphicsDict)
            if (piece) drawn.push_back(slot);
        EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(held)) << system->Owner().name;
    }
}

}  // namespace hamletry
