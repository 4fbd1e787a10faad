/*
 * Shapes the bases, shafts and capitals of three kinds of column within a slot that reaches from
 * -0.5 to 0.5. Ends that meet another part or the next slot are left open, so stacked pieces carry
 * no hidden faces there.
 */
#include "content/columns/column_models.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace hamletry {
namespace {

Model Tube(const Model& solid) { return solid.Open(Axis::Up).Open(Axis::Down); }

}  // namespace

ColumnParts QuayPier() {
    return {.base = Lathe({{0.45f, -0.5f}, {0.45f, -0.22f}, {0.3f, -0.08f}}, 4, Palette::Coping).Open(Axis::Down),
            .shaft = Tube(Prism(ChamferedOutline({0.68f, 0.68f}, 0.1f), -0.5f, 0.5f, Palette::QuayStone)),
            .capital = Lathe({{0.3f, 0.1f}, {0.46f, 0.3f}, {0.46f, 0.5f}}, 4, Palette::Coping).Open(Axis::Up)};
}

ColumnParts TimberPost() {
    // The inner edge at 0.14 lies inside the post, which reaches 0.19 from its axis, and so hides
    // the open left side.
    const Model bracket = Extrusion({{0.14f, -0.12f}, {0.22f, 0.16f}, {0.46f, 0.36f}, {0.46f, 0.5f}, {0.14f, 0.5f}},
                                    -0.08f, 0.08f, Palette::Wood);
    return {.base = Tube(Lathe({{0.33f, -0.5f}, {0.3f, -0.16f}, {0.15f, -0.06f}}, 4, Palette::Rock)),
            .shaft = Tube(Prism(ChamferedOutline({0.38f, 0.38f}, 0.06f), -0.5f, 0.5f, Palette::Timber)),
            .capital = bracket.Open(Axis::Up).Open(Axis::Left).Around(4)};
}

ColumnParts RoundColumn() {
    const Model plinth = Box({0.74f, 0.16f, 0.74f}, Palette::PaleStone);
    const Model moulding = Tube(Lathe({{0.33f, -0.34f}, {0.33f, -0.26f}, {0.22f, -0.12f}}, 8, Palette::PaleStone));
    // The plinth fills -0.5 to -0.34, where the moulding begins.
    const Model base = plinth.Open(Axis::Down).At({0, -0.5f, 0}) + moulding.Smooth(50);
    return {.base = base,
            .shaft = Tube(Cylinder(0.24f, 1, 8, Palette::PaleStone)).Smooth().At({0, -0.5f, 0}),
            .capital = base.Mirrored(Axis::Up)};
}

}  // namespace hamletry
