/*
 * Swaps the piece that stands on one side of a tile and plays a puff when its type really changes.
 * The owner sets `decorationType` first, then destroys the old piece and attaches the new one;
 * `previousType` lags behind until the attachment and so tells both steps what was there before.
 */
#include "addons/walls/decoratable_wall.h"

#include "addons/walls/door.h"
#include "engine/scene/object.h"
#include "world/effects/graphical_object_effects.h"

namespace hamletry {

Int3 DirectionVector(DecoratableWallDirection direction) {
    switch (direction) {
        case DecoratableWallDirection::Forward: return Dir::Forward;
        case DecoratableWallDirection::Back: return Dir::Back;
        case DecoratableWallDirection::Left: return Dir::Left;
        case DecoratableWallDirection::Right: return Dir::Right;
    }
    return Int3(0);
}

Object* DecoratableWall::GetDecorationObject() const { return decorationObject.Get(); }

void DecoratableWall::SetDecorationObject(Object& piece) {
    piece.SetParent(&Owner());
    decorationObject = piece.SetLocalPosition(Vec3(0)).SetLocalRotation(NoRotation).SetLocalScale(Vec3(1));
    // The puff compares both types, so it must come before `previousType` catches up.
    PuffIfChanged(decorationType);
    previousType = decorationType;
    if (auto* door = piece.Get<Door>(); door && decorationType == DecorationType::Door) door->DoorAdded();
}

void DecoratableWall::DestroyDecorationObject() {
    if (!decorationObject) return;
    // `decorationType` already names the successor here, so the outgoing piece is described by
    // `previousType`.
    PuffIfChanged(previousType);
    // A door must withdraw before its successor is announced, or it would take the successor's inhabitant with it.
    decorationObject->SetActive(false);
    std::exchange(decorationObject, nullptr)->Destroy();
}

void DecoratableWall::PuffIfChanged(DecorationType shown) {
    // A plain wall neither appears nor vanishes with a puff.
    if (previousType == decorationType || shown == DecorationType::Wall) return;
    if (auto* effects = decorationObject->Get<GraphicalObjectEffects>()) effects->PlayParticleEffectOnObjectPlace();
}

}  // namespace hamletry
