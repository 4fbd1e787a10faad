#pragma once

#include "engine/scene/template.h"
#include "engine/time/tween.h"

namespace hamletry {

/// Grows a piece when it appears, shrinks it before it goes, and puffs. It can serve its own object, or all the pieces
/// of a system.
class GraphicalObjectEffects : public Component {
public:
    bool useAnimation = true, useParticleEffects = false, playAnimationOnAwake = false;
    Ref<Object> graphicsTransform;  ///< What is animated when no target is given; its own object by default.
    Vec3 removeScale{0};            ///< The part of its size at which a piece starts and ends.
    float placeAnimationDuration = 0.5f, removeAnimationDuration = 0.5f;
    Ease placeEaseMode = Ease::OutBounce, removeEaseMode = Ease::InBounce;
    Vec2 randomStartDelay{0, 1};

    bool playParticleEffectOnStart = false, playParticleEffectOnDestroy = false;
    bool useDefaultPositionAndRotation = false;  ///< Effects appear where their template stands.
    Template onPlaceParticleEffect, onRemoveParticleEffect;
    float yOffsetOnPlace = 0, yOffsetOnRemove = 0, effectDuration = 5;

    void PlaceAnimated() { PlaceAnimated(Graphics()); }
    void PlaceAnimated(Object& target);
    /// Shrinks the target, then destroys it.
    void RemoveAnimated(Object& target) { Remove(target, target); }
    /// Shrinks `graphicsTransform`, then destroys the given object.
    void RemoveAnimatedGraphics(Object& objectToRemove) { Remove(Graphics(), objectToRemove); }

    void PlayParticleEffectOnObjectPlace() const;
    void PlayParticleEffectOnObjectRemove() const;
    void InstantiateParticleEffect(const Template& effect, Vec3 position) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Object& Graphics() const { return graphicsTransform ? *graphicsTransform : Owner(); }
    bool Animates() const;
    void Remove(Object& shrinking, Object& removed) const;
};

}  // namespace hamletry
