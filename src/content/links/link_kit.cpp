#include "content/links/link_kit.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace hamletry {

MeshPtr BuildOnSlotFloor(const Model& model) { return model.At({0, -0.5f, 0}).Build(); }

void AddSlope(Object& piece, MeshPtr surface) {
    Object& slope = piece.AddChild("Slope");
    slope.layer = GroundLayer();
    slope.Add<MeshCollider>().SetMesh(std::move(surface));
}

NavDirections WaysAcross(const std::vector<Int3>& openSides) {
    NavDirections ways = Ways::All();
    std::erase_if(ways, [&](NavDirection way) {
        const Int3 step = NavInfo::DirectionDisplacement(way);
        return step != Dir::Up && step != Dir::Down && std::ranges::count(openSides, step) == 0;
    });
    return ways;
}

void Require(PatternOf<SlotData>& pattern, Int3 offset, const SlotKinds& kinds) {
    pattern[Corners::CornerAt(offset)] = NeighbourInfo<SlotData>::Of(kinds);
}

PatternOf<SlotData> PatternAround(SlotData kind) {
    PatternOf<SlotData> pattern = SlotLegend({}).Level(Anything);
    Require(pattern, Int3(0), {kind});
    return pattern;
}

}  // namespace hamletry
