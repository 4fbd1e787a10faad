/*
 * Builds the glass and the frame from templates, measured from the water's current size and
 * surface centre, and then sets the table's height. Each build destroys the old pieces first, so
 * nothing is adjusted in place. It runs when the component is enabled and again when the water
 * generator resizes the water to the tiles. The tables of corners and sides give each piece a
 * direction and a yaw, and the templates' own measures give the offsets and lengths.
 */
#include "interface/surroundings/container_generator.h"

#include "interface/surroundings/simple_mesh_generator.h"
#include "interface/surroundings/table_environment.h"

namespace hamletry {
namespace {

/// A corner or a side of the tank: where it lies from the centre, and the way its frame and its glass face.
struct Place {
    std::string name;
    // Each part is -1, 0 or 1, and y is 0, so multiplying by a half size gives a point on the
    // outline at the centre's height.
    Vec3 direction;
    // In degrees. The glass is turned from the frame by 180 at a side and by 90 at a corner.
    float frameYaw, glassYaw;

    // Meant for sides: the forward and back ones run along x, the other two along z.
    float LengthIn(Vec3 size) const { return direction.x == 0 ? size.x : size.z; }
};

const Place ForwardRight{"Forward Right", {1, 0, 1}, 90, 180}, ForwardLeft{"Forward Left", {-1, 0, 1}, 0, 90},
    BackRight{"Back Right", {1, 0, -1}, 180, 270}, BackLeft{"Back Left", {-1, 0, -1}, 270, 0};
// These arrays copy the places above, so they must stay below them: objects at namespace scope are
// initialized in the order of their definitions.
const Place GlassCorners[] = {ForwardRight, ForwardLeft, BackRight, BackLeft};
const Place FrameCorners[] = {ForwardRight, BackRight, BackLeft, ForwardLeft};
const Place Sides[] = {{"Forward", {0, 0, 1}, 0, 180},
                       {"Right", {1, 0, 0}, 90, 270},
                       {"Back", {0, 0, -1}, 180, 0},
                       {"Left", {-1, 0, 0}, 270, 90}};

void Put(Object& parent, const Template& piece, std::string name, Vec3 position, float yaw, Vec3 scale = Vec3(1)) {
    piece.Instantiate(position, Yaw(yaw), &parent).SetLocalScale(scale).name = std::move(name);
}

}  // namespace

void ContainerGenerator::RegenerateContainer() {
    for (Object* child : Owner().Children()) child->Destroy();
    GenerateContainer();
}

void ContainerGenerator::GenerateContainer() {
    const Vec3 center = _generator->SurfaceCenter(), water = _generator->Dimensions;
    // The first build uses the designed value and leaves the water's retraction for later ones.
    // Water resized to 30 with a retraction of 0.1 measures 29.9, and adding 0.1 gives the tank
    // its 30 back.
    const float epsilon = std::exchange(_waterBoundariesEpsilon, _generator->EdgeRetraction);
    const Vec3 size = water + Vec3(epsilon, _glassHeightAboveWater, epsilon);
    GenerateGlass(center, size);
    // The frame is measured from the level of the water's bottom, not from its surface.
    GenerateFrame(center + Axis::Down * water.y, size);
    _table->SetTableHeight(_frameVerticalPivotOffset + _frameCornerModelHalfWidth + _generator->WaterStartLevel -
                           water.y - _frameHeight);
}

void ContainerGenerator::GenerateGlass(Vec3 center, Vec3 size) {
    Object& parent = Owner().AddChild("Glass Parent");
    const auto putPair = [&](const Place& place, const char* kind, const Template& top, const Template& mid,
                             float length) {
        // With water 10 deep and glass 2 above it, size.y is 12. The top piece spans 2 to 1 above
        // the surface, and the middle one, stretched to 11, goes from 1 down to -10, the water's
        // bottom.
        const Vec3 position = center + place.direction * size / 2.f + Axis::Up * _glassHeightAboveWater;
        Put(parent, top, place.name + kind + " Top", position, place.glassYaw, {length, 1, 1});
        Put(parent, mid, place.name + kind + " Mid", position + Axis::Down, place.glassYaw, {length, size.y - 1, 1});
    };
    for (const Place& corner : GlassCorners)
        putPair(corner, " Corner", _glassCornerTopTemplate, _glassCornerMidTemplate, 1);
    for (const Place& side : Sides)
        putPair(side, " Edge", _glassSideTopTemplate, _glassSideMidTemplate,
                side.LengthIn(size) - 2 * _glassCornerThickness);
}

void ContainerGenerator::GenerateFrame(Vec3 topCenter, Vec3 size) {
    Object& parent = Owner().AddChild("Frame Parent");
    const Vec3 reach = size / 2.f + _frameHorizontalPivotOffset + _glassThickness;
    const auto put = [&](const Place& place, const char* kind, const Template& piece, float drop, Vec3 scale) {
        Put(parent, piece, place.name + kind, topCenter + place.direction * reach + Axis::Down * drop, place.frameYaw,
            scale);
    };
    const auto putRing = [&](const Template& cornerPiece, const Template& sidePiece, float drop) {
        for (const Place& corner : FrameCorners) put(corner, " Corner", cornerPiece, drop, Vec3(1));
        // The reach is measured from the centre, hence the doubling. A reach of 16 and a half
        // width of 0.5 give a length of 31, which ends where the corner pieces begin.
        for (const Place& side : Sides)
            put(side, " Side Frame", sidePiece, drop, {2 * (side.LengthIn(reach) - _frameCornerModelHalfWidth), 1, 1});
    };
    putRing(_frameTopCornerTemplate, _frameTopSideTemplate, 0);
    putRing(_frameBottomCornerTemplate, _frameBottomSideTemplate, _frameHeight - _frameCornerModelHeight);
    // For a height of 4 and a half width of 0.5, an upright is 3 long and centred 1.5 down, so it
    // spans 0 to 3. With corners 1 high the bottom ring lies 3 down, so the uprights join the
    // centres of the two rings.
    for (const Place& corner : FrameCorners)
        put(corner, " Corner Vertical", _frameVerticalTemplate, _frameHeight / 2 - _frameCornerModelHalfWidth,
            {1, _frameHeight - 2 * _frameCornerModelHalfWidth, 1});
}

}  // namespace hamletry
