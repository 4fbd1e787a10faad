/*
 * Gives the link pieces their common ground: it moves models, lights and walking surfaces into a
 * slot, and makes starting points for ways and patterns.
 */
#include "content/links/link_kit.h"

#include <algorithm>

#include "content/kit/night_light.h"
#include "engine/physics/collider.h"

namespace hamletry {

// Models have the floor at height 0, but a piece's origin is half a slot higher. `LightLantern`
// shifts its flame by the same half.
MeshPtr BuildOnSlotFloor(const Model& model) { return model.At({0, -0.5f, 0}).Build(); }

void LightLantern(MeshRenderer& piece, Vec3 flame) {
    GlowAtNight(piece, flame + 0.5f * Axis::Down, {LanternLight.color, 1.1f, 4});
}

void AddSlope(Object& piece, MeshPtr surface) {
    Object& slope = piece.AddChild("Slope");
    slope.layer = GroundLayer();
    slope.Add<MeshCollider>().SetMesh(std::move(surface));
}

NavDirections WaysAcross(const std::vector<Int3>& openSides) {
    NavDirections ways = Ways::All();
    // Level steps survive if they are listed; an empty list leaves just the vertical ways.
    std::erase_if(ways, [&](NavDirection way) {
        const Int3 step = NavInfo::DirectionDisplacement(way);
        return step != Dir::Up && step != Dir::Down && std::ranges::count(openSides, step) == 0;
    });
    return ways;
}

PatternOf<SlotData> PatternAround(SlotData kind) {
    PatternOf<SlotData> pattern = SlotLegend({}).Level(Anything);
    Require(pattern, Int3(0), {kind});
    return pattern;
}

}  // namespace hamletry
