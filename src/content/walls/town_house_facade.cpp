/*
 * Builds the looks of a plastered town house, with one white trim around windows, doors and
 * peepholes. Small functions each make one kind of window or door and take the paints that vary,
 * so that TownHouseFacade gets its variety by calling them with different colours. Windows are
 * composed with their sill at zero and lifted as a whole afterwards.
 */
#include "content/walls/facade.h"
#include "content/walls/joinery.h"

namespace hamletry {
namespace {

const Paint Trim = Palette::Whitewash;
constexpr float SillHeight = 0.95f;

/// Even a plain wall has a peephole or two, so that no house looks deserted.
Model Peephole(const Outline& opening) { return Glazing(opening, {2, 2}, Trim) + Border(opening, 0.08f, Trim); }

// The sill follows from the opening, being 0.36 wider: an opening of 0.9 gets a sill of 1.26.
Model Window(const Outline& opening, Int2 panes) {
    return Casement(opening, panes, Trim, Trim) + Sill(2 * Reach(opening).x + 0.36f, Trim);
}

Model Shuttered(Paint shutters) {
    return (Window(SquareOpening(0.9f, 1.25f), {2, 3}) + Shutters(1.1f, 1.27f, shutters)).At({0, SillHeight, 0});
}

// The awning's height counts from the sill, as both are lifted together: 1.52 becomes 2.47 above
// the floor, clear of an opening that is 1.15 high.
Model Shaded(Paint stripes) {
    const Model awning = Awning(1.7f, 0.42f, stripes).At({0, 1.52f, 0});
    return (Window(SquareOpening(1.35f, 1.15f), {3, 2}) + awning).At({0, SillHeight, 0});
}

// Each sill is 0.58 + 0.36 = 0.94 wide, so at 0.5 from the middle it begins at 0.03. Moving the
// pair closer by more than that makes the sills overlap.
Model Arched() { return Window(ArchOutline(0.58f, 1.35f, 4), {2, 3}).At({0.5f, SillHeight, 0}).Paired(); }

// The fanlight starts 0.2 above the top of the door's opening, which leaves room for the surround
// of 0.13 between them.
DoorLook FanlitDoor(Paint leaf) {
    const Outline opening = SquareOpening(0.95f, 1.75f);
    const Model fanlight = Casement(SquareOpening(0.95f, 0.26f), {3, 1}, Trim, Trim, 0.13f).At({0, 1.95f, 0});
    return {opening, leaf, false, Surround(opening, 0.13f, 0.13f, Trim) + fanlight};
}

DoorLook ShopDoor(Paint leaf, Paint stripes) {
    const Outline opening = ArchOutline(1, 1.9f);
    return {opening, leaf, false, Surround(opening, 0.13f, 0.13f, Trim) + Awning(1.5f, 0.5f, stripes).At({0, 2.4f, 0})};
}

}  // namespace

Facade TownHouseFacade() {
    const Model small =
        Peephole(SquareOpening(0.42f, 0.6f)) + Sill(0.68f, Trim).Scaled({1, 0.8f, 0.6f}).Open(Axis::Down);
    // The high windows sit at 1.85 instead of SillHeight, and the blind walls' peepholes at 2.05,
    // to show above a roof that leans against the wall. On the ground the peephole is not paired,
    // which leaves the other half to the creeper.
    return {
        .walls = {small.At({0.52f, 1.35f, 0}).Paired(), small.At({0, 1.35f, 0}),
                  Peephole(RoundOpening(0.48f, 8)).At({0, 1.5f, 0}),
                  Peephole(ArchOutline(0.42f, 0.72f, 4)).At({0.45f, 1.3f, 0}).Paired()},
        .groundWalls = {{small.At({0.52f, 1.35f, 0}), Creeper(1.9f, 11, true).At({-0.6f, 0.35f, 0})}},
        .blindWalls = {Peephole(RoundOpening(0.36f, 8)).At({0.72f, 2.05f, 0}).Paired()},
        .windows = {Shuttered(Palette::Blue), Shuttered(Palette::Green), Shuttered(Palette::Red.Shaded(0.85f)),
                    Shaded(Palette::Red), Shaded(Palette::Blue), Arched()},
        .highWindows = {Window(SquareOpening(1.2f, 0.62f), {3, 1}).At({0, 1.85f, 0}),
                        Casement(RoundOpening(0.66f), {2, 2}, Trim, Trim).At({0, 1.85f, 0})},
        .doors = {FanlitDoor(Palette::Red), FanlitDoor(Palette::Green), FanlitDoor(Palette::Wood),
                  ShopDoor(Palette::Blue.Shaded(0.85f), Palette::Green), ShopDoor(Palette::PaleWood, Palette::Red)},
        .plinth = Plinth(3, 0.55f, Palette::Coping.With(Brush::Ashlar).Shaded(0.92f)),
        .ledge = Palette::PaleStone,
    };
}

}  // namespace hamletry
