/*
 * Turns a list of usable spots into a prop component with interaction points, and computes such
 * lists for props that are used from four sides. Each spot yields two child transforms, one to
 * approach and one to stand at, plus the clips of its pastime.
 */
#include "content/navigation/usable_kit.h"

#include "characters/props/prop_component.h"

namespace hamletry {
namespace {

/// Keeps a point on the floor inside the slot above it, however its position is rounded.
const Vec3 Hair{0, 0.001f, 0};

PropComponent::InteractionPointData InteractionPoint(Object& graphics, const UsableSpot& spot) {
    const PastimeClips& clips = ClipsOf(spot.pastime);
    // Sitters stand `StepFromSeat` ahead of the seat, in the direction they face; for other
    // pastimes the spot is used as given.
    const Vec3 stand = spot.stand + Yaw(spot.yaw) * Axis::Forward * (spot.pastime == Pastime::Sit ? StepFromSeat : 0);
    return {.approachingPointTransform = graphics.AddChild("Approach", spot.approach + Hair),
            .interactionPointTransform = graphics.AddChild("Spot", stand).SetLocalRotation(Yaw(spot.yaw)),
            .enterStateAnimation = clips.enter,
            .idleStateAnimation = clips.idle,
            .exitStateAnimation = clips.exit};
}

}  // namespace

void MakeUsable(Object& graphics, Vec3 middle, const std::vector<UsableSpot>& spots) {
    auto& prop = graphics.AddChild("Usable", middle + Hair).Add<PropComponent>();
    for (const UsableSpot& spot : spots) prop.interactionPointsList.push_back(InteractionPoint(graphics, spot));
    // The first spot sets the durations for the whole prop, so spots of mixed pastimes follow it.
    // The list must not be empty, as `at` throws then.
    const bool restful = spots.at(0).pastime == Pastime::Sit || spots.at(0).pastime == Pastime::Lean;
    prop.minInteractionDuration = restful ? 8 : 4;
    prop.maxInteractionDuration = restful ? 16 : 8;
    prop.exitAnimDuration = 1;
}

std::vector<UsableSpot> SpotsAround(Vec3 middle, Pastime pastime, float standDistance, float approachDistance) {
    std::vector<UsableSpot> spots;
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // Rounding removes the tiny remainders of the rotation, so approach points land exactly
        // whole slots away. At yaw 0 the spot is behind the middle and faces forward, towards it;
        // a sitter there gets 180.
        const Vec3 outwards = glm::round(Yaw(yaw) * Axis::Back);
        const float facing = pastime == Pastime::Sit || pastime == Pastime::Lean ? yaw + 180 : yaw;
        spots.push_back({pastime, middle + outwards * approachDistance, middle + outwards * standDistance, facing});
    }
    return spots;
}

}  // namespace hamletry
