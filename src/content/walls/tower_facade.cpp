/*
 * Builds the looks of a stone tower: loopholes, banners, leaded windows and doors in dressed
 * stone. TowerFacade puts them together from local helpers that share one trim, and some entries
 * are left empty on purpose so that bare masonry shows.
 */
#include "content/tiles/storeys.h"
#include "content/walls/facade.h"
#include "content/walls/joinery.h"

namespace hamletry {
namespace {

const Paint Dressed = TowerTrim;

Model Leaded(const Outline& opening, Int2 panes) { return Casement(opening, panes, Palette::Iron, Dressed, 0.13f); }

Model Loophole() {
    const Outline slit = PointedOpening(0.16f, 0.8f);
    return (Glazing(slit, {1, 1}, Dressed) + Border(slit, 0.1f, Dressed)).At({0, 1.2f, 0});
}

// The cloth hangs down from 0, its lower edge notched from -1.35 up to -1.1, and is then raised so
// that it ends at 0.95. The device lies 0.015 in front of the cloth, as in the same plane the two
// would flicker.
Model Banner(Paint cloth) {
    const Model flag = Panel({{-0.3f, 0}, {0.3f, 0}, {0.3f, -1.35f}, {0, -1.1f}, {-0.3f, -1.35f}}, cloth);
    const Model device = Panel({{0, -0.28f}, {0.17f, -0.52f}, {0, -0.76f}, {-0.17f, -0.52f}}, Palette::Yellow);
    return (flag.At({0, 0, 0.05f}) + device.At({0, 0, 0.065f}) + Boss({0.8f, 0.06f, 0.09f}, Palette::Timber))
        .At({0, 2.3f, 0});
}

}  // namespace

// An empty Model makes a bare wall. In `blindWalls` it must stay listed, because an empty list
// would make the ordinary walls, loopholes and banners included, stand in behind a roof.
Facade TowerFacade() {
    const Outline pointed = PointedOpening(1, 2.05f), round = ArchOutline(1.15f, 1.95f);
    // The high window reuses this at 0.62 of its width and height, with its depth kept at full.
    const Model rose = Leaded(RoundOpening(1, 12), {3, 3});
    return {
        .walls = {Loophole(), Loophole(), Model(), Loophole(), Banner(Palette::Red)},
        .groundWalls = {{.footing = Creeper(1.7f, 13, false).At({0.3f, 0.35f, 0})}},
        .blindWalls = {Model()},
        .windows = {(Leaded(PointedOpening(0.75f, 1.4f), {2, 4}) + Sill(1.2f, Dressed)).At({0, 0.88f, 0}),
                    (Leaded(ArchOutline(0.42f, 1.2f, 4), {1, 3}).At({0.34f, 0, 0}).Paired() + Sill(1.5f, Dressed))
                        .At({0, 0.95f, 0}),
                    rose.At({0, 1.1f, 0})},
        .highWindows = {rose.Scaled({0.62f, 0.62f, 1}).At({0, 1.75f, 0}),
                        Leaded(PointedOpening(0.5f, 0.7f), {2, 2}).At({0, 1.65f, 0})},
        .doors = {{pointed, Palette::Wood, false, Surround(pointed, 0.17f, 0.14f, Dressed)},
                  {round, Palette::Copper.With(Brush::Plain).Shaded(0.8f), true,
                   Surround(round, 0.16f, 0.14f, Dressed) + Keystone(Dressed).At({0, 1.95f, 0})}},
        .plinth = Plinth(2, 0.7f, Dressed.With(Brush::Ashlar)),
        .ledge = Dressed,
    };
}

}  // namespace hamletry
