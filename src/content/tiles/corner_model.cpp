/*
 * Builds the faces seen round one grid corner from an eight-digit configuration. CornerModel goes
 * through the four columns, adds the level faces of each once, then adds the walls and mouldings
 * of its two inner sides. The parts are drawn in a view's own frame and brought into place by
 * Placed, so the drawing code deals with a single orientation. The views borrow the
 * configuration's characters, which must outlive the call.
 */
#include "content/tiles/corner_model.h"

#include "content/kit/simplify.h"

namespace hamletry {
namespace {

constexpr float Half = 1.5f;
constexpr int Lower = -1, Upper = 1;

/// One column of the block, seen from in front of one of its two inner sides. In the view's own frame the column lies
/// at x > 0, z < 0; `Beside`, `Ahead` and `Across` are the other three.
struct View {
    std::string_view configuration;
    Vec3 along, outward;

    bool Filled(int x, int layer, int z) const {
        const Vec3 at = along * float(x) + outward * float(z);
        // The digit's place is 4 for x > 0, plus 2 for the lower layer, plus 1 for z < 0: the
        // lower half voxel at x < 0, z < 0 is digit 3.
        return configuration[4 * (at.x > 0) + 2 * (layer < 0) + (at.z < 0)] == '1';
    }
    bool Own(int layer) const { return Filled(1, layer, -1); }
    bool Beside(int layer) const { return Filled(-1, layer, -1); }
    bool Ahead(int layer) const { return Filled(1, layer, 1); }
    bool Across(int layer) const { return Filled(-1, layer, 1); }
    bool HasWall(int layer) const { return Own(layer) && !Ahead(layer); }
    bool HasOuterCorner(int layer) const { return HasWall(layer) && !Beside(layer); }

    Joint JointOf(int layer) const {
        if (!Beside(layer)) return Joint::Outer;
        return Across(layer) ? Joint::Inner : Joint::Straight;
    }
    /// The half wall that this one meets at a joint.
    View Beyond(Joint joint) const {
        // The new frame again has its half wall at x > 0, z < 0. It belongs to the column beside
        // at a straight joint, to the same column's other side at an outer one, and to the column
        // across at an inner one.
        if (joint == Joint::Straight) return {configuration, -along, outward};
        return joint == Joint::Outer ? View{configuration, -outward, -along} : View{configuration, outward, along};
    }
    Model Placed(const Model& model) const {
        return model.Transformed({Vec4(along, 0), Vec4(Axis::Up, 0), Vec4(outward, 0), Vec4(0, 0, 0, 1)});
    }
};

const Moulding* MouldingOf(const CornerStyle& style, const View& view) {
    // A lower wall below a filled half voxel, with no upper wall, has an overhang in front of it.
    // That case gives null here, and Trim answers it with `underOverhang`.
    if (view.HasWall(Upper)) return view.HasWall(Lower) ? &style.belt : &style.foot;
    return view.HasWall(Lower) && !view.Own(Upper) ? &style.crown : nullptr;
}

/// A moulding is mitred into one of its own kind, and ends square against any other.
Model Trim(const CornerStyle& style, const View& view) {
    const Moulding* moulding = MouldingOf(style, view);
    if (!moulding) return view.HasWall(Lower) ? style.underOverhang : Model();
    // This also keeps SweptStub from taking the last point of an empty section.
    if (moulding->profile.empty()) return {};
    const Model below = moulding == &style.crown ? style.underCrown : Model();
    const Joint joint = view.JointOf(view.HasWall(Lower) ? Lower : Upper);
    // Mouldings are compared by address, so both views have to look into the same style object.
    if (MouldingOf(style, view.Beyond(joint)) == moulding) return below + Swept(*moulding, joint, style.cut);
    // The stub's closed end is at x = 1.5. Mirroring it and moving it by 1.5 brings that end to
    // the joint at x = 0.
    return below + SweptStub(*moulding, Joint::Straight, 0, Half).Mirrored().At({Half, 0, 0});
}

Model Wall(const CornerStyle& style, const View& view, int layer) {
    if (!view.HasWall(layer)) return {};
    const Joint joint = view.JointOf(layer);
    const Model& post = joint == Joint::Outer   ? style.outerPost
                        : joint == Joint::Inner ? style.innerPost
                                                : style.straightPost;
    const Model storey = Swept({{{0, 0}, {0, 2 * Half}}, style.wall}, joint, style.cut) + post;
    // Elements meet at half height, so an upper wall takes the storey from 0 to 1.5, and a lower
    // one takes 1.5 to 3, moved down to end at y = 0.
    const Model half = storey.Cut({0, Half, 0}, Axis::Up * float(layer));
    return layer == Upper ? half : half.At({0, -2 * Half, 0});
}

/// The column's square, drawn in from its two inner sides, with the corner between them cut off.
Outline Square(float fromBeside, float fromAhead, float cut) {
    // Terrace picks these points by index, so their order matters.
    return {{fromBeside + cut, -fromAhead},
            {Half, -fromAhead},
            {Half, -Half},
            {fromBeside, -Half},
            {fromBeside, -fromAhead - cut}};
}

Model Terrace(const CornerStyle& style, const View& view) {
    const float rim = style.rimWidth;
    if (view.HasOuterCorner(Lower)) {
        const Outline outer = Square(0, 0, style.cut), inner = Square(rim, rim, style.cut * 0.7f);
        return Patch(inner, style.terrace) +
               Patch({outer[3], outer[4], outer[0], outer[1], inner[1], inner[0], inner[4], inner[3]}, style.rim);
    }
    if (!view.Ahead(Lower))
        return Patch(Square(0, rim, 0), style.terrace) + Patch(RectOutline({0, -rim}, {Half, 0}), style.rim);
    if (!view.Beside(Lower))
        return Patch(Square(rim, 0, 0), style.terrace) + Patch(RectOutline({0, -Half}, {rim, 0}), style.rim);
    // With the column across empty, the borders of the two neighbours turn a corner here, and a
    // triangle as wide as the rim joins them.
    const float notch = view.Across(Lower) ? 0 : rim;
    return Patch(Square(0, 0, notch), style.terrace) + Patch({{0, 0}, {notch, 0}, {0, -notch}}, style.rim);
}

/// The level faces of a column, among them the slivers that a cut corner lays bare.
Model Levels(const CornerStyle& style, const View& view) {
    if (!view.Own(Upper)) return view.Own(Lower) ? Terrace(style, view) : Model();
    const bool upperIsCut = view.HasOuterCorner(Upper);
    if (!view.Own(Lower)) return Patch(Square(0, 0, upperIsCut ? style.cut : 0), style.underside).InsideOut();
    // Both halves are filled, so a level face shows just where one has its corner cut and the
    // other has not. It looks up if the upper one is cut, down otherwise.
    if (upperIsCut == view.HasOuterCorner(Lower)) return {};
    const Model sliver = Patch({{0, 0}, {style.cut, 0}, {0, -style.cut}}, style.rim);
    return upperIsCut ? sliver : sliver.InsideOut();
}

}  // namespace

Model CornerModel(const CornerStyle& style, std::string_view configuration) {
    Model model;
    for (Vec3 along : {Axis::Right, Axis::Left})
        for (Vec3 outward : {Axis::Forward, Axis::Back}) {
            const View column{configuration, along, outward};
            model += column.Placed(Levels(style, column));
            for (const View& view : {column, column.Beyond(Joint::Outer)})
                model += view.Placed(Wall(style, view, Lower) + Wall(style, view, Upper) + Trim(style, view));
        }
    return Simplified(model);
}

}  // namespace hamletry
