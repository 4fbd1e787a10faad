#include "content/walls/facade.h"
#include "content/walls/joinery.h"

namespace hamletry {
namespace {

const Paint Dressed = Palette::Coping.With(Brush::Rock);

/// A stone that stands proud of its course.
Model Proud(float x, int course, float width, float shade) {
    const Outline face = ChamferedOutline({width, 0.42f}, 0.07f);
    return Relief(face, 0.07f, Dressed.Shaded(shade)).At({x, 0.25f + 0.5f * course, 0});
}

Model MooringRing() {
    const Model ring = Surround(RoundOpening(0.2f, 8), 0.055f, 0.12f, Palette::Iron).At({0, 2.08f, 0});
    return Proud(0, 4, 0.6f, 0.92f) + ring + Boss({0.1f, 0.12f, 0.15f}, Palette::Iron).At({0, 2.28f, 0});
}

Model Fenders() {
    const Model band = Boss({0.29f, 0.08f, 0.16f}, Palette::Iron).At({0, 2.12f, 0});
    const Model pile =
        Relief({{-0.13f, 0}, {0.13f, 0}, {0.13f, 2.42f}, {0, 2.5f}, {-0.13f, 2.42f}}, 0.14f, Palette::Wood);
    return (pile.Open(Axis::Down) + band).At({0.6f, 0, 0}).Paired();
}

Model Vent(const Outline& opening, Int2 gaps) {
    return (Grating(opening, gaps) + Surround(opening, 0.15f, 0.11f, Dressed)).At({0, 2.44f - Reach(opening).y, 0});
}

}  // namespace

Facade QuayFacade() {
    const Outline arch = ArchOutline(1.5f, 1.95f), square = SquareOpening(1.05f, 1.75f);
    const std::vector<Model> gratings{Vent(ArchOutline(1.2f, 0.8f), {6, 2}), Vent(RoundOpening(0.75f), {4, 4})};
    return {
        .walls = {Model(), Proud(-0.6f, 4, 0.8f, 0.9f) + Proud(0.7f, 1, 0.7f, 0.84f), Proud(0.5f, 2, 0.9f, 0.88f),
                  Model(), Model(), Proud(-0.3f, 3, 0.7f, 0.8f), Creeper(-0.9f, 3, false).At({0.45f, 2.52f, 0})},
        .groundWalls = {MooringRing(), Fenders(), Model()},
        .windows = gratings,
        .highWindows = gratings,
        .doors = {{arch, Palette::Wood, true,
                   Surround(arch, 0.24f, 0.13f, Dressed) + Keystone(Dressed).At({0, 1.97f, 0})},
                  {square, Palette::Green, false,
                   Surround(square, 0.18f, 0.13f, Dressed) + Boss({1.7f, 0.32f, 0.16f}, Dressed).At({0, 1.76f, 0})}},
        .ledge = Palette::Planks,
        .standsInWater = true,
    };
}

}  // namespace hamletry
