/*
 * Builds the looks of a half-timbered facade by laying battens on the wall and adding the
 * resulting models together. The walls, windows and doors take their rail from the same helpers
 * and the same heights, so the timbers carry on from one piece to the next. TimberFacade only
 * composes and returns data, which holds no state and can be asked for again.
 */
#include "content/roofs/roof_models.h"
#include "content/roofs/roof_ornaments.h"
#include "content/walls/facade.h"
#include "content/walls/joinery.h"

namespace hamletry {
namespace {

/// The framing fills the bay between two posts, from the rail up to the beam.
constexpr float Bay = 1.42f, RailHeight = 0.92f, Beneath = 2.86f;

const Paint Framing = Palette::Timber.Shaded(1.22f);

Model Stud(float x, float from, float to) { return Batten({x, from}, {x, to}, 0.12f, 0.03f, Framing); }
Model Brace(Vec2 from, Vec2 to) { return Batten(from, to, 0.11f, 0.018f, Framing); }
// By default it spans the whole bay, from -1.42 to 1.42. DoorFrame starts it at the edge of the
// doorway instead, since a full rail would cross the door.
Model Rail(float from = -Bay) { return Batten({from, RailHeight}, {Bay, RailHeight}, 0.13f, 0.06f, Framing); }

/// The rail, and the short stud below it, which a plinth covers in the lowest storey.
Model Apron() { return Rail() + Stud(0, 0.1f, RailHeight); }

Model Window(float width, float height, Int2 panes) {
    const Model casement =
        Casement(SquareOpening(width, height), panes, Palette::Whitewash, Palette::Timber.Shaded(1.2f));
    return casement + Sill(width + 0.36f, Palette::Wood);
}

// `width` has to be the width of the opening in `window`, because it cannot be read back from the
// model: 0.9 puts the studs 0.485 from the middle. The window is raised by 1.12 here, so heights
// within it count from there, and a hood at 1.44 ends up at 2.56.
Model Framed(const Model& window, float width) {
    return Apron() + Stud(width / 2 + 0.035f, RailHeight, Beneath).Paired() + window.At({0, 1.12f, 0});
}

// The framing is lowered by Threshold but the surround is not. Its heights count from the floor
// and the opening's from the threshold, so both must be shifted apart for the rail to meet that of
// the walls.
Model DoorFrame(const Outline& opening) {
    const float x = Reach(opening).x + 0.07f;
    const Model framing = (Rail(x) + Stud(x, 0.1f, Beneath)).Paired().At({0, -Threshold, 0});
    return Surround(opening, 0.14f, 0.13f, Palette::Timber.Shaded(1.2f)) + framing;
}

}  // namespace

Facade TimberFacade() {
    const Model strutted = Apron() + Brace({Bay, 2.f}, {0.6f, Beneath}).Paired();
    const Model forked = Apron() + Stud(0, RailHeight, Beneath) + Brace({0, 2.f}, {0.82f, Beneath}).Paired();
    const Model raked = Apron() + Brace({1.25f, RailHeight}, {0.45f, Beneath}).Paired();
    const Outline lozenge{{0, 0}, {0.22f, 0.27f}, {0, 0.54f}, {-0.22f, 0.27f}};
    // The lozenge reaches from 2.02 to 2.56, below the beam at 2.86, and is 0.22 wide to either
    // side. That fits between the struts, which come no nearer to the middle than 0.6, but the
    // middle stud of `forked` would run through it.
    const Model peephole = (Glazing(lozenge, {1, 1}, Framing) + Border(lozenge, 0.1f, Framing)).At({0, 2.02f, 0});
    const Outline square = SquareOpening(1, 1.8f), arch = ArchOutline(1.5f, 2.05f);
    return {
        .walls = {strutted, forked, strutted + peephole, raked},
        .groundWalls = {{forked, Creeper(1.9f, 5, true).At({-0.8f, 0.35f, 0})}},
        .windows = {Framed(Window(0.9f, 1.1f, {2, 3}) + Shutters(1.1f, 1.12f, Palette::Green), 0.9f),
                    Framed(Window(0.9f, 1.1f, {2, 3}) + Shutters(1.1f, 1.12f, Palette::Red), 0.9f),
                    Framed(Window(1.6f, 1, {4, 2}) + Hood(2.1f, 0.36f, Palette::Terracotta).At({0, 1.44f, 0}), 1.6f)},
        .highWindows = {Framed(Window(1.3f, 0.62f, {4, 1}).At({0, 0.78f, 0}), 1.3f),
                        Framed((Window(0.7f, 0.62f, {2, 2}) + Shutters(0.9f, 0.64f, Palette::Green)).At({0, 0.78f, 0}),
                               0.7f)},
        .dormer = Dormer(TerracottaRoofs().narrow),
        .doors = {{square, Palette::Red, false,
                   DoorFrame(square) + Hood(1.7f, 0.55f, Palette::Terracotta).At({0, 2.42f, 0})},
                  {arch, Palette::PaleWood, true, DoorFrame(arch)}},
        .plinth = Plinth(2 * Bay, RailHeight, Palette::QuayStone.With(Brush::Cobbles)).At({0, 0, 0.005f}),
        .ledge = Palette::Planks,
    };
}

}  // namespace hamletry
