#pragma once

#include "engine/render/mesh_renderer.h"

namespace hamletry {

/// The pool of light around something that is lit at night.
struct NightLight {
    Color color;
    float intensity, range;
};

constexpr NightLight WindowLight{Color::Hex(0xFFB062), 0.45f, 3.2f};
constexpr NightLight LanternLight{Color::Hex(0xFFB874), 1.5f, 4.5f};
constexpr NightLight StreetLight{Color::Hex(0xFFB874), 2.2f, 6.5f};

/// At night the renderer's glowing paints light up, and a light shines at `place` on its object.
void GlowAtNight(MeshRenderer& renderer, Vec3 place, const NightLight& light);

}  // namespace hamletry
