/*
 * Scales pieces in and out with tweens and spawns short-lived particle copies. Both kinds of
 * effect depend on the user's settings as well as on the flags here; without animation a piece
 * keeps its size when placed and is destroyed at once when removed.
 */
#include "world/effects/graphical_object_effects.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "state/settings.h"

namespace hamletry {

void GraphicalObjectEffects::OnCreate() {
    if (playAnimationOnAwake) Invoke(0.1f, [this] { PlaceAnimated(); });
}

// By now whoever created the piece has put it in its place.
void GraphicalObjectEffects::OnStart() {
    if (playParticleEffectOnStart) PlayParticleEffectOnObjectPlace();
}

void GraphicalObjectEffects::OnDestroy() {
    // A closing scene is left out, so that its teardown does not create new effect objects.
    if (playParticleEffectOnDestroy && !Scene::IsClosing()) PlayParticleEffectOnObjectRemove();
}

bool GraphicalObjectEffects::Animates() const { return Settings::ShowsAnimations() && useAnimation; }

void GraphicalObjectEffects::PlaceAnimated(Object& target) {
    if (!Animates()) return;
    // The scale at the time of the call is the one the target grows back to, so it should be at
    // full size. A scale of 2 with a `removeScale` of 0.25 starts at 0.5 and returns to 2.
    const Vec3 defaultScale = target.LocalScale();
    target.SetLocalScale(defaultScale * removeScale);
    // The target is already small while the random delay runs.
    Tween::Scale(target, defaultScale,
                 {placeAnimationDuration, placeEaseMode, Random.Range(randomStartDelay.x, randomStartDelay.y)});
}

void GraphicalObjectEffects::Remove(Object& shrinking, Object& removed) const {
    if (!Animates() || removeAnimationDuration == 0) return removed.Destroy();
    // The reference is checked when the tween ends, since something else may have destroyed the
    // object by then.
    const auto destroy = [object = Ref<Object>(removed)] {
        if (object) object->Destroy();
    };
    Tween::Scale(shrinking, shrinking.LocalScale() * removeScale,
                 {removeAnimationDuration, removeEaseMode, 0, destroy});
}

void GraphicalObjectEffects::PlayParticleEffectOnObjectPlace() const {
    InstantiateParticleEffect(onPlaceParticleEffect, Owner().Position() + yOffsetOnPlace * Axis::Up);
}

void GraphicalObjectEffects::PlayParticleEffectOnObjectRemove() const {
    InstantiateParticleEffect(onRemoveParticleEffect, Owner().Position() + yOffsetOnRemove * Axis::Up);
}

void GraphicalObjectEffects::InstantiateParticleEffect(const Template& effect, Vec3 position) const {
    if (!Settings::ShowsParticleEffects() || !useParticleEffects || !effect) return;
    // With `useDefaultPositionAndRotation` the given position is ignored.
    Object& copy = useDefaultPositionAndRotation ? effect.Instantiate() : effect.Instantiate(position, NoRotation);
    copy.SetActive(true);
    copy.DestroyAfter(effectDuration);
}

}  // namespace hamletry
