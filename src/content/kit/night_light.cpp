/*
 * Hangs a child light on the renderer's object, switched off, and gives it and the renderer to a
 * reactor component added to that same object.
 */
#include "content/kit/night_light.h"

#include "engine/scene/object.h"
#include "interface/day_night/day_night_reactor_object.h"

namespace hamletry {

void GlowAtNight(MeshRenderer& renderer, Vec3 place, const NightLight& light) {
    Object& bulb = renderer.Owner().AddChild("Night light", place);
    bulb.SetActive(false);
    auto& reactor = renderer.Owner().Add<DayNightReactorObject>();
    reactor.lightSource = bulb.Add<Light>(light.color, light.intensity, light.range);
    reactor.meshRenderer = renderer;
}

}  // namespace hamletry
