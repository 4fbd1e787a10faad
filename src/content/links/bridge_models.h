#pragma once

#include "content/kit/model.h"

/// Bridges run along z and stand on the floor of their slot. Each comes from behind; its front may be an end.
namespace hamletry::BridgeModels {

/// A little above the top of the slot, and so above the coping that overhangs into it.
constexpr float DeckHeight = 1.03f;

enum class Front {
    Span,     ///< The bridge runs on.
    Landing,  ///< It rests against a tile.
    Hung,     ///< It ends under the foot of a wall.
    Broken,   ///< It ends in the air.
};

/// A landing has a lantern on its right end post.
inline const Vec3 LandingFlame{0.53f, DeckHeight + 1.15f, 0.38f};

Model Span(Front front, bool openLeft, bool openRight);

/// One half of a mini bridge, which rises towards the other half in front of it.
Model HalfHump();
/// The surface of a half hump.
Model HalfHumpRamp();
/// The height of that surface at `z`.
float HumpHeight(float z);

/// The markers lie on the origin and point forward.
Model DirectionArrow();
Model HumpSign();

}  // namespace hamletry::BridgeModels
