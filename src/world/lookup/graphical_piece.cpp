/*
 * Settles the look of a piece when it is created, and places or removes it with or without
 * animation. OnCreate seeds a random stream from the piece's position, so the position must be set
 * before the piece wakes. KeepOneLook draws from that stream first, and a large-grid piece goes on
 * with the same stream for its flips and its turn.
 */
#include "world/lookup/graphical_piece.h"

#include "engine/core/random.h"
#include "world/effects/graphical_object_effects.h"

namespace hamletry {
namespace {

/// The same at one place, so that a piece built there again, after a change next door or in a loaded town, looks as it
/// did.
RandomStream DiceOf(const Object& piece) { return RandomStream(std::hash<Int3>{}(glm::round(piece.Position() * 4.f))); }

}  // namespace

template <class Value>
void GraphicalPiece<Value>::OnCreate() {
    RandomStream dice = DiceOf(Owner());
    KeepOneLook(dice);
}

template <class Value>
void GraphicalPiece<Value>::KeepOneLook(RandomStream& dice) {
    if (graphicsArray.size() < 2) return;
    const Ref<Object> kept = dice.Pick(graphicsArray);
    for (const Ref<Object>& look : graphicsArray) {
        look->SetActive(look == kept);
        if (look != kept) look->Destroy();
    }
}

template class GraphicalPiece<SlotData>;
template class GraphicalPiece<BlockType>;

void Grid3By3GraphicalPiece::PlaceGraphicalPiece(bool animate) {
    auto* effects = Owner().Get<GraphicalObjectEffects>();
    if (animate && effects) effects->PlaceAnimated();
}

void Grid3By3GraphicalPiece::RemoveGraphicalPiece(bool animate) {
    auto* effects = Owner().Get<GraphicalObjectEffects>();
    if (animate && effects)
        effects->RemoveAnimatedGraphics(Owner());
    else
        Owner().Destroy();
}

// The order of the draws decides the result: kept look, x flip, z flip, turn. A draw added or
// moved would change how pieces look at places where towns already have them. A flip that is not
// allowed draws nothing.
void VoxelGridGraphicalPiece::OnCreate() {
    RandomStream dice = DiceOf(Owner());
    KeepOneLook(dice);
    if (!graphicsParent) return;
    const auto flip = [&dice](bool allowed) { return allowed && dice.Range(0, 10) >= 5 ? -1.f : 1.f; };
    graphicsParent->SetLocalScale({flip(flipGraphicsRandomlyOnX), 1, flip(flipGraphicsRandomlyOnZ)});
    if (rotateGraphicsRandomly) graphicsParent->SetLocalRotation(Yaw(90.f * dice.Range(0, 4)));
}

}  // namespace hamletry
