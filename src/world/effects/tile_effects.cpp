/*
 * Plays a sound and spawns a particle effect when a tile is placed or removed. The calls that take
 * a voxel turn it into a world position and then start both effects. User settings, the
 * component's own switches or an unset asset can each silently skip an effect.
 */
#include "world/effects/tile_effects.h"

#include "engine/core/random.h"
#include "state/settings.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {

void TileEffects::PlaySoundEffect(const ClipPtr& clip) const {
    if (!Settings::EnableSoundEffects || !useSoundEffects || !audioSource || !clip) return;
    audioSource->clip = clip;
    audioSource->loop = false;
    audioSource->volume = Settings::SoundVolume;
    // The pitch varies within the range, 1 to 1.3 by default, so repeated edits don't sound
    // identical.
    audioSource->pitch = Random.Range(pitchMixMax.x, pitchMixMax.y);
    audioSource->Play();
}

void TileEffects::PlayParticleEffectOnTilePlace(Vec3 tilePosition) const {
    InstantiateParticleEffect(particleEffectOnPlaceTemplate, tilePosition + yOffsetOnPlace * Axis::Up);
}

void TileEffects::PlayParticleEffectOnTileRemove(Vec3 tilePosition) const {
    InstantiateParticleEffect(particleEffectOnRemoveTemplate, tilePosition + yOffsetOnRemove * Axis::Up);
}

void TileEffects::InstantiateParticleEffect(const Template& effect, Vec3 position) const {
    if (Settings::ShowsParticleEffects() && useParticleEffects && effect)
        effect.Instantiate(position, NoRotation).DestroyAfter(particleSystemDuration);
}

void TileEffects::PlayPlaced(Int3 voxel) const {
    PlayParticleEffectOnTilePlace(LevelEditorComponent::VoxelPosition(voxel));
    PlaySoundOnTilePlace();
}

void TileEffects::PlayRemoved(Int3 voxel) const {
    PlayParticleEffectOnTileRemove(LevelEditorComponent::VoxelPosition(voxel));
    PlaySoundOnTileRemove();
}

}  // namespace hamletry
