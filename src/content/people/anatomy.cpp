/*
 * Models the body parts of a person, each round the joint of its bone, and gathers them in
 * `Person`. Features of the head are placed by `OnHead` round the head's middle, then stretched
 * and lifted together in `Head`. The chest and the bands worn on it share `BodyRadius` and
 * `Flattened`, so clothes follow the body when either changes.
 */
#include "content/people/anatomy.h"

#include <cmath>
#include <numbers>

namespace hamletry {
namespace {

constexpr Paint Ink{Color::Hex(0x2B2026)};
constexpr Color Blush = Color::Hex(0xF0707A);
constexpr int BodySides = 8, HeadSides = 12;

/// A head is a little wider than high.
const Vec3 HeadShape{1.08f, 0.95f, 1};

/// The body is a pear.
float BodyRadius(float height) { return height < 0.3f ? 0.2f - 0.13f * height : 0.161f - 0.65f * (height - 0.3f); }

Model Flattened(const Model& body) { return body.Scaled({1, 1, 0.86f}); }

Model Oval(Vec2 radii, Paint paint, int sides = 8) {
    return Panel(CircleOutline(1, sides), paint).Scaled(Vec3(radii, 1));
}

Model Smile() {
    const Outline lips{{-0.04f, 0.012f},  {-0.028f, -0.012f}, {0, -0.023f},
                       {0.028f, -0.012f}, {0.04f, 0.012f},    {0, 0.004f}};
    return Panel(lips, Color::Hex(0x8A2A33)).Scaled({1.35f, 1.25f, 1});
}

Model Face(const Looks& looks) {
    const Model cheek = OnHead(Oval({0.05f, 0.034f}, looks.skin.Mixed(Blush, 0.55f), 6), 38, -19);
    const Model nose = OnHead(Blob({0.032f, 0.025f, 0.03f}, looks.skin.Mixed(Blush, 0.2f), 0, 1, 0), 0, -14, -0.008f);
    return cheek.Paired() + nose + OnHead(Smile(), 0, -26, 0.002f);
}

// The eyes hang from their own bone, so they repeat the head's stretch and are then moved from the
// joint to the head's centre. Placing the eye twice instead of mirroring it keeps the glint on the
// same side in both.
Model Eyes() {
    const Model eye = Oval({0.035f, 0.051f}, Ink),
                glint = Oval({0.012f, 0.013f}, Color{}, 5).At({0.01f, 0.019f, 0.004f});
    const Vec3 fromJoint = HeadCenter - Skeleton()[Bone::Eyes].position;
    return (OnHead(eye + glint, 23, -5) + OnHead(eye + glint, -23, -5)).Scaled(HeadShape).At(fromJoint);
}

/// A thick cap that is tilted back, and a fringe of three locks.
Model Hair(Color color) {
    // The cap is 0.028 larger than the skull, which is the thickness of the hair.
    const float r = HeadRadius + 0.028f;
    const Outline cap{
        {0.86f * r, -0.14f * r}, {r * 0.99f, -0.06f * r}, {0.92f * r, 0.42f * r}, {0.6f * r, 0.82f * r}, {0, r}};
    const Model lock = Blob({0.115f, 0.075f, 0.05f}, color, 0, 1, 0);
    const Model fringe = OnHead(lock.Rotated(Vec3(0, 0, -28)), 38, 25) + OnHead(lock.Rotated(Vec3(0, 0, -10)), 4, 34) +
                         OnHead(lock.Rotated(Vec3(0, 0, 30)), -36, 27);
    return Round(cap, color, HeadSides).Open(Axis::Down).Rotated(Vec3(-42, 0, 0)) + fringe;
}

Model Head(const Looks& looks, const Model& worn) {
    // This is the tilt of the cap in `Hair`; both must change together, or the gap in the skull
    // shows.
    const Vec3 underHair = Euler({-42, 0, 0}) * Axis::Up;
    // Leaves out skull faces hidden by the cap, those more than 0.0725 along its axis. The cap
    // reaches down to about -0.045, so the two overlap.
    const Model skull = Ball(HeadRadius, looks.skin, HeadSides).Without([&](Vec3 center, Vec3) {
        return glm::dot(center, underHair) > 0.25f * HeadRadius;
    });
    return (skull + Face(looks) + Hair(looks.hair) + worn).Scaled(HeadShape).At(HeadCenter);
}

// The profile has a point at 0.3, where the slope of `BodyRadius` changes; the radii come to about
// 0.191, 0.161 and 0.07.
Model Chest(const Looks& looks) {
    Outline profile;
    for (float height : {0.07f, 0.3f, 0.44f}) profile.emplace_back(BodyRadius(height), height);
    return Flattened(Hoop(profile, looks.top, BodySides));
}

Model Hips(const Looks& looks) {
    const Outline skirt{{0.27f, -0.13f}, {0.245f, -0.03f}, {0.175f, 0.13f}};
    const Outline breeches{{0.13f, -0.07f}, {0.19f, 0}, {0.18f, 0.11f}};
    return Flattened(Round(looks.skirt ? skirt : breeches, looks.bottom, BodySides).Open(Axis::Up));
}

Model Arm(const Looks& looks) {
    const Model sleeve = Round({{0.056f, -0.2f}, {0.062f, -0.02f}, {0, 0.05f}}, looks.sleeves, 5);
    // The hand reaches up to -0.174, inside the sleeve that ends at -0.2, so no gap opens between
    // them.
    return sleeve + Blob(Vec3(0.066f), looks.skin, 0, 1, 0).At({0, -0.24f, 0});
}

// The joint is at the hip, so the ground is at -`HipHeight`. The leg ends 0.07 above it, within
// the shoe, which is 0.14 high. Under a skirt the legs ignore `bottom`.
Model Leg(const Looks& looks) {
    const Paint cloth = looks.skirt ? Paint(Color::Hex(0xFBF3E4)) : looks.bottom;
    const Model leg = Hoop({{0.055f, 0.07f - HipHeight}, {0.075f, 0}}, cloth, 5);
    const Model shoe = Round({{0.07f, 0}, {0.072f, 0.085f}, {0, 0.14f}}, looks.shoes, 6).Scaled({1, 1, 1.35f});
    return leg + shoe.At({0, -HipHeight, 0.03f});
}

}  // namespace

Model Round(const Outline& profile, Paint paint, int sides) { return Lathe(profile, sides, paint).Smooth(80); }

Model Hoop(const Outline& profile, Paint paint, int sides) {
    return Lathe(profile, sides, paint).Open(Axis::Up).Open(Axis::Down).Smooth(80);
}

Model Ball(float radius, Paint paint, int sides) {
    // Its corners lie on the sphere, so that nothing pokes through what is laid over it.
    const float pi = std::numbers::pi_v<float>, inset = std::cos(pi / static_cast<float>(sides));
    // With 6 sides there are 4 steps from pole to pole, so rings at 45, 90 and 135 degrees, and
    // the middle one has 0.866 of the radius.
    const int rings = sides / 2 + 1;
    Outline profile{{0, -radius}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = pi * static_cast<float>(ring) / static_cast<float>(rings);
        profile.emplace_back(radius * inset * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Round(profile, paint, sides);
}

Model Ring(float radius, float width, Paint paint, int sides) {
    const Outline outer = CircleOutline(radius, sides), inner = CircleOutline(radius - width, sides);
    Model ring;
    // `last` trails `i` by one and starts at the final point, so the first panel closes the ring.
    // `width` must stay below `radius`.
    for (int i = 0, last = sides - 1; i < sides; last = i++)
        ring += Panel({outer[last], outer[i], inner[i], inner[last]}, paint);
    return ring;
}

Model OnHead(const Model& feature, float right, float up, float standOff) {
    // Moving out first and turning afterwards swings the feature round the head's centre and keeps
    // it facing outwards.
    return feature.At({0, 0, HeadRadius + standOff}).Rotated(Vec3(-up, right, 0));
}

// The strip is straight between its two heights. One that spans the bend at 0.3 would cut inside
// the body: from 0.2 to 0.4 it has radius 0.135 there before `standOff`, against 0.161.
Model Band(float low, float high, Paint paint, float standOff) {
    const Outline profile{{BodyRadius(low) + standOff, low}, {BodyRadius(high) + standOff, high}};
    return Flattened(Hoop(profile, paint, BodySides));
}

FigureParts Person(const Looks& looks, const Model& onHead, const Model& onChest) {
    FigureParts parts;
    parts[Bone::Hips] = Hips(looks);
    parts[Bone::LeftLeg] = parts[Bone::RightLeg] = Leg(looks);
    parts[Bone::Chest] = Chest(looks) + onChest;
    parts[Bone::LeftArm] = parts[Bone::RightArm] = Arm(looks);
    parts[Bone::Head] = Head(looks, onHead);
    parts[Bone::Eyes] = Eyes();
    return parts;
}

}  // namespace hamletry
