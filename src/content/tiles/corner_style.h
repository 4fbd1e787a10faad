#pragma once

#include "content/kit/shapes.h"

namespace hamletry {

/// How a wall goes on where it reaches a corner point of the grid.
enum class Joint { Straight, Outer, Inner };

/// A moulding that follows the walls, as (stand-out, height) points from the bottom up.
struct Moulding {
    Outline profile;
    Paint paint;
};

/// The one rule from which all the corner elements of a tile type are made. Its models are drawn for half a wall that
/// runs from the corner point to x = 1.5 and looks forward, with the storeys meeting at y = 0.
struct CornerStyle {
    Paint wall, terrace, rim, underside;
    float rimWidth = 0.3f;  ///< Of the border round a terrace.
    float cut = 0;          ///< How much is cut off an outer corner.
    bool tidemarked = false;

    Moulding crown, belt, foot;  ///< Along a wall's top, between two storeys, and along its bottom.
    Model underCrown, underOverhang;
    Model straightPost, outerPost, innerPost;  ///< A whole storey high, from y = 0.
};

/// A moulding along half a wall, from the joint to `length`.
Model Swept(const Moulding& moulding, Joint joint, float cut = 0, float length = 1.5f);
/// The same with its far end closed.
Model SweptStub(const Moulding& moulding, Joint joint, float cut, float length);

/// An upright strip beside a joint, a storey high.
Model Post(Joint joint, float width, Paint paint);
/// Corner stones, long and short by turns, a storey high.
Model Quoins(float width, Paint paint);

const CornerStyle& QuayStyle();
const CornerStyle& TimberStyle();
const CornerStyle& BrickStyle();

}  // namespace hamletry
