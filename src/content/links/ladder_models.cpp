/*
 * Builds the parts of a wooden ladder: a slot's length of rails and rungs, the irons that hold it
 * to the wall, and two kinds of top. The parts share `RailX` and `RungZ`, so they line up when
 * added together without further placing.
 */
#include "content/links/ladder_models.h"

#include "content/kit/kit.h"

namespace hamletry::LadderModels {
namespace {

constexpr float RailX = 0.31f;

Model Rails(float bottom, float top) {
    return Box({0.09f, top - bottom, 0.12f}, Palette::Wood).At({RailX, bottom, RungZ}).Paired();
}

}  // namespace

Model Length() {
    const Model rung = Rod({-RailX, 0, RungZ}, {RailX, 0, RungZ}, 0.036f, 5, Palette::PaleWood);
    // The rungs sit at 1/6, 1/2 and 5/6 of the slot. The next slot's first is at 7/6, so the
    // spacing of 1/3 carries on across the joint.
    return Rails(0, 1) + rung.Open(Axis::Left).Open(Axis::Right).At({0, 1 / 6.f, 0}).Repeated(3, {0, 1 / 3.f, 0});
}

Model Brackets(float height) {
    const Model band = Box({0.12f, 0.07f, 0.15f}, Palette::Iron).At({RailX, height, RungZ});
    // The wall's face is at z = -0.5, so the pin runs 0.02 into it.
    const Model pin =
        Slab({RailX - 0.025f, height + 0.01f, -0.52f}, {RailX + 0.025f, height + 0.06f, RungZ}, Palette::Iron);
    return (band + pin.Open(Axis::Forward).Open(Axis::Back)).Paired();
}

Model GrabRails() {
    const Model knob = Lathe({{0.04f, 0}, {0.075f, 0.05f}, {0.065f, 0.11f}, {0, 0.15f}}, 6, Palette::PaleWood).Smooth();
    // The stay ends at 0.96, a little below the wall's top at 1, so its foot is sunk in.
    const Model stay = Beam({RailX, 1.52f, RungZ}, {RailX, 0.96f, -0.68f}, {0.07f, 0.07f}, Palette::Wood);
    return Rails(1, 1.62f) + (knob.At({RailX, 1.61f, RungZ}) + stay).Paired();
}

Model Trapdoor() {
    const Model frame = Slab({-0.4f, 1, -0.38f}, {0.4f, 1.065f, 0.36f}, Palette::Timber);
    // The hole lies 0.01 above the frame, as two faces at one height would flicker.
    const Model hole = Patch(RectOutline({-0.34f, -0.32f}, {0.34f, 0.3f}), Palette::Gloom).At({0, 1.075f, 0});
    return frame + hole + Rails(1, 1.45f);
}

}  // namespace hamletry::LadderModels
