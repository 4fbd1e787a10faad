#pragma once

#include <array>

#include "content/kit/kit.h"
#include "content/people/skeleton.h"

/// The parts that figures are put together from. Each is modelled round the joint of its bone; hair, hats and faces
/// round the middle of the head.
namespace hamletry {

constexpr float HeadRadius = 0.29f;

/// What follows each bone.
using FigureParts = std::array<Model, Bone::Count>;

struct Looks {
    Color skin, hair;
    Paint top, sleeves, bottom, shoes;
    bool skirt = false;
};

/// A person with a face and a plain head of hair, who wears `onHead` and `onChest` as well.
FigureParts Person(const Looks& looks, const Model& onHead, const Model& onChest);

/// A smooth ball round the origin.
Model Ball(float radius, Paint paint, int sides = 6);
/// A smooth solid of revolution.
Model Round(const Outline& profile, Paint paint, int sides = 10);
/// The same, open at both ends.
Model Hoop(const Outline& profile, Paint paint, int sides = 10);
/// A flat ring that looks forward.
Model Ring(float radius, float width, Paint paint, int sides);
/// Moves something that looks forward from the origin onto the head, so many degrees right of and above its front.
Model OnHead(const Model& feature, float right, float up, float standOff = 0);
/// A strip round the body between two heights, `standOff` outside the clothes.
Model Band(float low, float high, Paint paint, float standOff = 0.006f);

}  // namespace hamletry
