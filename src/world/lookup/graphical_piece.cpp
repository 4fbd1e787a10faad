#include "world/lookup/graphical_piece.h"

#include "engine/core/random.h"
#include "world/effects/graphical_object_effects.h"

namespace hamletry {

template <class Value>
void GraphicalPiece<Value>::OnCreate() {
    if (graphicsArray.size() < 2) return;
    const Ref<Object> kept = Random.Pick(graphicsArray);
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

void VoxelGridGraphicalPiece::OnCreate() {
    GraphicalPiece::OnCreate();
    if (!graphicsParent) return;
    const auto flip = [](bool allowed) { return allowed && Random.Range(0, 10) >= 5 ? -1.f : 1.f; };
    graphicsParent->SetLocalScale({flip(flipGraphicsRandomlyOnX), 1, flip(flipGraphicsRandomlyOnZ)});
    if (rotateGraphicsRandomly) graphicsParent->SetLocalRotation(Yaw(90.f * Random.Range(0, 4)));
}

}  // namespace hamletry
