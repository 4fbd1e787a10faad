/*
 * Describes the looks of a stone quay. Helpers build single stones, arches, drains, ivy and
 * mooring gear at their final heights on the wall, and QuayFacade spreads them over its lists,
 * some of them more than once. Marking the facade as standing in water makes side_piece look for
 * the tank's floor under its footings and raise doors in the lowest layer. It sets no plinth and
 * no dormer, so those parts are left out.
 */
#include "content/walls/boats.h"
#include "content/walls/facade.h"
#include "content/walls/joinery.h"

namespace hamletry {
namespace {

const Paint Dressed = Palette::Coping.With(Brush::Rock);

/// A stone that stands proud of its course.
Model Proud(float x, int course, float width, float shade) {
    const Outline face = ChamferedOutline({width, 0.42f}, 0.07f);
    // A course is 0.5 high and its middle is at 0.25 + 0.5 * course, so course 4 is centred on
    // 2.25. The face is 0.42 high, which leaves room for joints.
    return Relief(face, 0.07f, Dressed.Shaded(shade)).At({x, 0.25f + 0.5f * course, 0});
}

/// A walled-up arch that carries the weight above it.
Model RelievingArch() {
    const Outline arch = ArchOutline(1.8f, 2.05f);
    const Model infill = Panel(arch, Palette::QuayStone.With(Brush::Cobbles)).Gradient(0, 0.92f, 2.05f, 0.68f);
    const Model ring = Surround(arch, 0.22f, 0.08f, Dressed.With(Brush::Ashlar).Shaded(0.94f));
    // The cut takes off whatever the ring would add below the wall's foot.
    return (infill.At({0, 0, 0.012f}) + ring + Keystone(Dressed).At({0, 2.06f, 0})).Cut({0, 0.01f, 0}, Axis::Down);
}

/// A spout that drains the terrace, above the moss that lives on it.
Model Spout() {
    const Model moss = Panel({{-0.2f, 0}, {0.2f, 0}, {0.26f, -0.4f}, {0, -1.3f}, {-0.26f, -0.5f}}, Palette::QuayStone);
    // The tint has to come before the moss is moved, since it reads heights below the spout: 0 at
    // the top and 1.3 down at the lowest tip, where the green has faded out.
    const Model damp = moss.Tinted([](Vec3 at) { return Color{0.62f, 0.74f, 0.52f}.Mixed(Color{}, -at.y / 1.3f); });
    // The mouth lies at 0.15, just in front of the spout's face at 0.14, and is raised by 0.08 to
    // sit near its middle.
    const Model mouth = Panel(RoundOpening(0.2f, 6), Palette::Gloom).At({0, 0.08f, 0.15f});
    return (damp.At({0, 0, 0.012f}) + Relief(RoundOpening(0.38f, 6), 0.14f, Dressed) + mouth).At({-0.4f, 2, 0});
}

Model Ivy(int seed, bool flowering) {
    // A negative rise makes both creepers hang from y = 2.5. The shorter one takes the next seed,
    // so that it does not copy the longer.
    return Creeper(-1.7f, seed, flowering).At({0.55f, 2.5f, 0}) + Creeper(-0.8f, seed + 1, false).At({-0.45f, 2.5f, 0});
}

Model MooringRing() {
    // The ring's place has to agree with Moored in boats.cpp, whose rope ends at x = 0 and y =
    // 2.08. If one moves, the other must follow.
    const Model ring = Surround(RoundOpening(0.2f, 8), 0.055f, 0.12f, Palette::Iron).At({0, 2.08f, 0});
    return Proud(0, 4, 0.6f, 0.92f) + ring + Boss({0.1f, 0.12f, 0.15f}, Palette::Iron).At({0, 2.28f, 0});
}

Model Fenders() {
    // The band is a little wider and deeper than the pile, so it wraps round it instead of sinking
    // in.
    const Model band = Boss({0.29f, 0.08f, 0.16f}, Palette::Iron).At({0, 2.12f, 0});
    const Model pile =
        Relief({{-0.13f, 0}, {0.13f, 0}, {0.13f, 2.42f}, {0, 2.5f}, {-0.13f, 2.42f}}, 0.14f, Palette::Wood);
    return (pile.Open(Axis::Down) + band).At({0.6f, 0, 0}).Paired();
}

Model Vent(const Outline& opening, Int2 gaps) {
    // The opening hangs from a fixed top at 2.44, whatever its height. One that is 0.8 high has
    // its foot at 1.64, above the water on which the boats lie at 1.5.
    return (Grating(opening, gaps) + Surround(opening, 0.15f, 0.11f, Dressed)).At({0, 2.44f - Reach(opening).y, 0});
}

}  // namespace

Facade QuayFacade() {
    const Outline arch = ArchOutline(1.5f, 1.95f), square = SquareOpening(1.05f, 1.75f);
    // High windows use the same gratings, since these already sit near the top of the wall.
    const std::vector<Model> gratings{Vent(ArchOutline(1.2f, 0.8f), {6, 2}), Vent(RoundOpening(0.75f), {4, 4})};
    // A ground look with no parts yields no template at all, as Assembled has nothing to build.
    // Boats come only with a mooring ring, because their rope is drawn to it.
    return {
        .walls = {Model(), Proud(-0.6f, 4, 0.8f, 0.9f) + Proud(0.7f, 1, 0.7f, 0.84f), Proud(0.5f, 2, 0.9f, 0.88f),
                  Model(), RelievingArch(), RelievingArch(), Spout(), Proud(-0.3f, 3, 0.7f, 0.8f), Ivy(3, false),
                  Ivy(9, true).Mirrored()},
        .groundWalls = {{.footing = MooringRing(), .boat = RowingBoat(Palette::Red)},
                        {.footing = MooringRing(), .boat = SailingBoat(Palette::Blue, Palette::Red)},
                        {.footing = MooringRing(), .boat = SailingBoat(Palette::Wood, Palette::Yellow).Mirrored()},
                        {.footing = MooringRing()},
                        {.footing = Fenders()},
                        {.footing = Fenders()},
                        {.footing = MooringRing(), .boat = RowingBoat(Palette::Green).Mirrored()},
                        {},
                        {},
                        {},
                        {}},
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
