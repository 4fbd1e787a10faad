/*
 * Describes the looks of a brick house's sides. Small helpers assemble wall ornaments and windows
 * from the joinery parts, and BrickFacade lists them by the place they are meant for. The pale
 * stone of Dressed runs through frames, sills, ledge and plinth and ties the looks together.
 */
#include "content/roofs/roof_models.h"
#include "content/roofs/roof_ornaments.h"
#include "content/walls/facade.h"
#include "content/walls/joinery.h"

namespace hamletry {
namespace {

const Paint Dressed = Palette::PaleStone;

Model Sash(const Outline& opening, Int2 panes) {
    // Reach gives half the width, so the sill stands out 0.2 on each side: an opening 0.9 wide
    // gets a sill of 1.3.
    return Casement(opening, panes, Palette::Whitewash, Dressed, 0.12f) + Sill(2 * Reach(opening).x + 0.4f, Dressed);
}

/// The iron plates that tie the wall to a floor.
Model Anchors() {
    const Model cross = Batten({-0.12f, -0.12f}, {0.12f, 0.12f}, 0.05f, 0.02f, Palette::Iron).Paired();
    return cross.At({0.55f, 2.25f, 0}).Paired();
}

Model Roundel() {
    const Outline eye = RoundOpening(0.34f, 8);
    // Glass in a wall look needs no window piece, since Wall looks for glowing faces and gives
    // such a wall a reactor to day and night.
    return (Border(eye, 0.1f, Dressed) + Glazing(eye, {2, 2}, Dressed)).At({0, 1.75f, 0});
}

Model BlindArch() {
    const Outline arch = ArchOutline(1.1f, 1.4f);
    // Border fills its whole outline at a depth of 0.012, so the infill has to lie in front of it
    // at 0.025. Otherwise it would be covered.
    const Model infill = Panel(arch, Palette::Brick.Shaded(0.87f)).At({0, 0, 0.025f});
    return (infill + Border(arch, 0.12f, Palette::Brick.Shaded(1.12f))).At({0, 0.9f, 0});
}

}  // namespace

Facade BrickFacade() {
    // Each door's frame is built round the same outline that its look carries. Both stand on y = 0
    // here, because Doorway and HangLeaf lift them by Threshold.
    const Outline arch = ArchOutline(1.3f, 2.1f), square = SquareOpening(1, 1.85f);
    return {
        .walls = {Anchors(), Model(), BlindArch(), Roundel()},
        .groundWalls = {{.footing = Creeper(1.9f, 7, false).At({0.55f, 0.35f, 0})}},
        .blindWalls = {Anchors(), Model()},
        .windows =
            {(Sash(ArchOutline(0.95f, 1.4f), {2, 3}) + Keystone(Dressed).At({0, 1.39f, 0})).At({0, 0.9f, 0}),
             (Sash(SquareOpening(0.9f, 1.2f), {3, 3}) + Pediment(1.35f, Dressed).At({0, 1.3f, 0})).At({0, 0.9f, 0}),
             Sash(ArchOutline(0.52f, 1.35f, 4), {1, 3}).At({0.46f, 0.9f, 0}).Paired()},
        .highWindows = {Casement(RoundOpening(0.62f), {2, 2}, Palette::Whitewash, Dressed).At({0, 1.82f, 0}),
                        Sash(ArchOutline(1.1f, 0.6f), {3, 1}).At({0, 1.85f, 0})},
        .dormer = Dormer(SlateRoofs().narrow),
        .doors = {{arch, Palette::Blue, true,
                   Surround(arch, 0.18f, 0.13f, Dressed) + Keystone(Dressed).At({0, 2.1f, 0})},
                  {square, Palette::Green, false,
                   Surround(square, 0.18f, 0.13f, Dressed) + Pediment(1.65f, Dressed).At({0, 2.03f, 0})}},
        .plinth = Plinth(3, 0.45f, Dressed.With(Brush::Ashlar).Shaded(0.9f)),
        .ledge = Dressed,
    };
}

}  // namespace hamletry
