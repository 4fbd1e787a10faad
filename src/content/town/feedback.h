#pragma once

#include "content/kit/model.h"
#include "content/sound/sounds.h"
#include "world/effects/graphical_object_effects.h"
#include "world/effects/highlight_object.h"
#include "world/effects/tile_effects.h"

/// How the town answers the player: bounces, puffs, sounds and highlights.
namespace hamletry {

class PlacementTool;

constexpr Color AllowedColor = Color::Hex(0xFFFFF0, 0.8f);
constexpr Color NotAllowedColor = Color::Hex(0xF0503C, 0.8f);
/// What a click takes away: far from the pale of building and the red of refusal, and from every colour of the town.
constexpr Color AlreadyExistsColor = Color::Hex(0xB366FF, 0.85f);
/// The dark edge round pale markers.
constexpr Color ContourColor = Color::Hex(0x3A2A20);

/// A burst of dust about `size` across.
Template Puff(float size, Color color = Color::Hex(0xFFF6E4));

/// A sound and a puff for each edit.
TileEffects& AddTileEffects(Object& object, const Sounds::Edit& sounds, float puffSize = 3);
/// A quick bounce in, and a quick shrink out.
GraphicalObjectEffects& AddBounce(Object& object);

/// Draws a mesh, modelled in white, as a see-through marker that can be tinted.
HighlightObject& AddHighlight(Object& object, MeshPtr mesh);
/// Gives a tool one more marker, hidden under `parent`, and the three colours.
HighlightObject& AddHighlighter(PlacementTool& tool, Object& parent, MeshPtr mesh);
/// A rounded frame round a faint sheet, lying in the x-z plane round the origin.
MeshPtr MarkerFrame(Vec2 size);
/// In white, for a highlighter. Those are unlit, so the sides are painted darker.
Model AsMarker(const Model& model);
/// The same with a dark contour, grown round the model's origin, and then moved there.
MeshPtr MarkerGhost(const Model& model, Vec3 at = Vec3(0));
/// The frame round the floor of one voxel.
const MeshPtr& VoxelMarker();

}  // namespace hamletry
