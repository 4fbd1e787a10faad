/*
 * Turns doors coming and going into characters coming and going. A door's announcement looks for a
 * living character under its key, first among the spawned and then among the waiting, and draws a
 * new one if both fail. A withdrawn door moves its character to the waiting map and starts a timer
 * that removes it unless the key is taken up again. Removal clears both maps before the character
 * is destroyed, because destruction announces its door anew.
 */
#include "characters/people/ai_manager.h"

#include <algorithm>

#include "addons/walls/door.h"
#include "characters/navigation/nav_block_component.h"
#include "characters/people/character_navigator.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {
namespace {

/// The character of a key, if it still exists.
CharacterNavigator* LiveAt(const AIManager::CharactersByKey& characters, Vec4 key) {
    const Ref<CharacterNavigator>* found = characters.Find(key);
    return found ? found->Get() : nullptr;
}

void DropTheGone(AIManager::CharactersByKey& characters) {
    std::vector<Vec4> gone;
    for (const auto& [key, character] : characters)
        if (!character) gone.push_back(key);
    // Removed in a second pass, so the map is not changed while it is being iterated.
    for (Vec4 key : gone) characters.Remove(key);
}

}  // namespace

void AIManager::OnCreate() {
    if (!Instance) Instance = this;
}

void AIManager::OnEnable() {
    Listen(Door::OnDoorAddedEvent, &AIManager::OnSpawnPointAdded);
    Listen(Door::OnDoorRemovedEvent, &AIManager::OnSpawnPointRemoved);
    Listen(NavBlockComponent::OnBlockAddedEvent, &AIManager::OnNavBlockAdded_CheckAllCharactersForAnyPossibility);
    Listen(NavBlockComponent::OnBlockRemovedEvent, &AIManager::OnNavBlockRemoved_CheckAllCharactersForAnyPossibility);
}

// Flooring keeps negative positions apart: -0.5 tiles gives -1, while 0.5 gives 0. The yaw
// separates doors that share a voxel.
Vec4 AIManager::SpawnKey(const Object& spawnPoint) {
    // Doors that open over the edge of the grid each need a key of their own, too.
    return {glm::floor(spawnPoint.Position() / LevelEditorComponent::TileSize), spawnPoint.YawAngle()};
}

void AIManager::OnSpawnPointAdded(Object& point) {
    const Vec4 key = SpawnKey(point);
    // Stored even while spawning is off, so that AnnounceDoorsAgain finds the door later.
    // Overwriting an older door here is what makes that door's removal go unnoticed.
    spawnPointsHashset[key] = point;
    if (canSpawnCharacters) AddCharacter(key, point.Position(), point);
}

void AIManager::AddCharacter(Vec4 key, Vec3 position, Object& point) {
    if (CharacterNavigator* resident = LiveAt(SpawnedCharactersDict, key)) {
        resident->MySpawnPoint = point;
        return;
    }
    // A returning character stays in the waiting map as well, so for a while both maps may hold
    // it.
    CharacterNavigator* character = LiveAt(WaitingCharactersDict, key);
    if (!character) {
        const Template& drawn = Random.Pick(charactersList);
        const auto index = std::ranges::find(charactersList, drawn) - charactersList.begin();
        character = &Spawn(static_cast<int>(index), key, position, drawn.Prototype().LocalRotation());
        // Nobody comes out of a house facing it.
        Tween::Rotate(character->Owner(), Yaw(key.w), {.duration = 0.2f});
    }
    character->MySpawnPoint = point;
    SpawnedCharactersDict[key] = character;
    OnCharacterAdded_Event.Raise(character->myIndex, key, character->lastCorrectPosition(),
                                 character->lastCorrectRotation());
}

CharacterNavigator& AIManager::Spawn(int index, Vec4 key, Vec3 position, Quat rotation) {
    Object& object = charactersList[index].Instantiate(position, rotation, &Owner());
    object.SetActive(true);
    auto& character = *object.Get<CharacterNavigator>();
    character.myIndex = index;
    character.MyInitialCoords = key;
    return character;
}

void AIManager::OnSpawnPointRemoved(Object& point) {
    // Compared by object rather than by key, since a newer door may hold the same key.
    const auto door =
        std::ranges::find_if(spawnPointsHashset, [&](const auto& entry) { return entry.value.Get() == &point; });
    if (door == spawnPointsHashset.end()) return;
    const Vec4 key = door->key;
    spawnPointsHashset.Remove(key);
    OnCharacterRemoved_Event.Raise(key);

    CharacterNavigator* character = LiveAt(SpawnedCharactersDict, key);
    SpawnedCharactersDict.Remove(key);
    if (!character) return;
    WaitingCharactersDict[key] = character;
    // The wait counts from the door's latest removal.
    std::exchange(retirements[key], StartRoutine(RetireLater(key, character))).Cancel();
}

Routine AIManager::RetireLater(Vec4 key, Ref<CharacterNavigator> character) {
    co_await Seconds{removeAgentWaitTime};
    retirements.erase(key);
    // A door rebuilt during the wait has put the key back among the spawned, which keeps the
    // character.
    if (character && !SpawnedCharactersDict.Contains(key)) RemoveCharacterImmediately(*character);
}

void AIManager::RemoveCharacterImmediately(CharacterNavigator& character) {
    if (character.Owner().IsDoomed()) return;
    // Both entries must go first. DestroyCharacter announces the door again, and AddCharacter
    // would otherwise find this dying character and keep it instead of spawning a new one.
    SpawnedCharactersDict.Remove(character.MyInitialCoords);
    WaitingCharactersDict.Remove(character.MyInitialCoords);
    RemoveCharacterFromScene(character);
}

void AIManager::RemoveCharacterFromScene(CharacterNavigator& character) {
    character.DestroyCharacter();
    OnCharacterRemoved_Event.Raise(character.MyInitialCoords);
}

std::vector<CharacterNavigator*> AIManager::Everybody() {
    DropTheGone(SpawnedCharactersDict);
    DropTheGone(WaitingCharactersDict);
    // The pointers are copied out so that callers can remove characters, which changes both maps,
    // while they go through the list.
    std::vector<CharacterNavigator*> everybody;
    for (const auto& [key, character] : SpawnedCharactersDict) everybody.push_back(character.Get());
    for (const auto& [key, character] : WaitingCharactersDict)
        if (character.Get() != LiveAt(SpawnedCharactersDict, key)) everybody.push_back(character.Get());
    return everybody;
}

void AIManager::OnNavBlockAdded_CheckAllCharactersForAnyPossibility(Int3 slot) {
    for (CharacterNavigator* character : Everybody()) {
        const Int3 own = character->GetMyCoords();
        // A block at height 3 removes whoever stands at height 3 or 2.
        if (own == slot || own == slot + Dir::Down) RemoveCharacterImmediately(*character);
    }
}

void AIManager::OnNavBlockRemoved_CheckAllCharactersForAnyPossibility(Int3 slot) {
    // A prop's block goes with the prop, whose user just gets up.
    for (CharacterNavigator* character : Everybody())
        if (character->GetMyCoords() == slot && !character->IsAtProp()) RemoveCharacterImmediately(*character);
}

void AIManager::CanSpawnCharacters(bool on) {
    // Set before anybody is removed, or the doors announced by DestroyCharacter would spawn
    // replacements at once.
    canSpawnCharacters = on;
    announcing.Cancel();
    if (on) {
        announcing = StartRoutine(AnnounceDoorsAgain());
        return;
    }
    for (CharacterNavigator* character : Everybody()) {
        RemoveCharacterImmediately(*character);
        character->Owner().SetActive(false);
    }
}

Routine AIManager::AnnounceDoorsAgain() {
    // Doors may come and go between frames, so the keys are copied and each is looked up again
    // when its turn comes.
    std::vector<Vec4> keys;
    for (const auto& [key, point] : spawnPointsHashset) keys.push_back(key);
    for (Vec4 key : keys) {
        if (const Ref<Object>* point = spawnPointsHashset.Find(key); point && *point) OnSpawnPointAdded(**point);
        co_await NextFrame{};
    }
}

void AIManager::ReplacedRandomCharacterWithSpecific(int index, Vec4 key, Vec3 position, Vec3 rotation) {
    CharacterNavigator* old = LiveAt(SpawnedCharactersDict, key);
    if (!old || index < 0 || index >= std::ssize(charactersList)) return;
    CharacterNavigator& character = Spawn(index, key, position, Euler(rotation));
    character.MySpawnPoint = old->MySpawnPoint;
    SpawnedCharactersDict[key] = character;
    // Destroyed directly, because RemoveCharacterImmediately would clear the key that the new
    // character has just taken, announce the door and raise events.
    old->Owner().Destroy();
}

}  // namespace hamletry
