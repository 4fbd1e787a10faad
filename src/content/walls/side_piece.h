#pragma once

#include "content/walls/facade.h"
#include "engine/scene/template.h"

namespace hamletry {

/// Whatever it holds of glass glows at night. An empty model gives no template, and so no piece.
Template WallPiece(const Facade& facade, const Model& model);
/// The same with the plinth and the footing, which a storey that overhangs goes without, and with the boat.
Template GroundWallPiece(const Facade& facade, const GroundLook& look);
/// It also puffs when it comes and goes, and lights its surroundings at night.
Template WindowPiece(const Facade& facade, const Model& model);
/// A window above the plinth.
Template GroundWindowPiece(const Facade& facade, const Model& model);
/// A window with the facade's dormer for as long as a roof leans against it.
Template HighWindowPiece(const Facade& facade, const Model& model);
/// A door whose leaves swing, and from which an inhabitant comes. `step` is drawn with its frame.
Template DoorPiece(const Facade& facade, const DoorLook& look, const Model& step);

}  // namespace hamletry
