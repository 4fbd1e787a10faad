#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

namespace hamletry {

/// The sound and the puff of an edit. A new sound cuts off the previous one.
class TileEffects : public Component {
public:
    bool useParticleEffects = true, useSoundEffects = true;
    Template particleEffectOnPlaceTemplate, particleEffectOnRemoveTemplate;
    float yOffsetOnPlace = 1, yOffsetOnRemove = 0, particleSystemDuration = 5;
    Ref<AudioSource> audioSource;
    ClipPtr placeSound, removeSound;
    Vec2 pitchMixMax{1, 1.3f};

    void PlaySoundOnTilePlace() const { PlaySoundEffect(placeSound); }
    void PlaySoundOnTileRemove() const { PlaySoundEffect(removeSound); }
    void PlaySoundEffect(const ClipPtr& clip) const;
    void PlayParticleEffectOnTilePlace(Vec3 tilePosition) const;
    void PlayParticleEffectOnTileRemove(Vec3 tilePosition) const;
    void InstantiateParticleEffect(const Template& effect, Vec3 position) const;

    /// The puff at a voxel's centre, then the sound.
    void PlayPlaced(Int3 voxel) const;
    void PlayRemoved(Int3 voxel) const;
};

}  // namespace hamletry
