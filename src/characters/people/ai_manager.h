#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/template.h"

namespace hamletry {

class CharacterNavigator;

/// Keeps one character for every door. A door is known by its spawn key: the voxel of its spawn point, and its yaw.
class AIManager : public Component {
public:
    using CharactersByKey = OrderedMap<Vec4, Ref<CharacterNavigator>>;

    static inline Ref<AIManager> Instance;
    /// A character was spawned or taken back: template index, key, position, rotation.
    static inline Event<int, Vec4, Vec3, Vec3> OnCharacterAdded_Event;
    /// A character was removed, or its door went. A replacement is announced before this is raised for the same key.
    static inline Event<Vec4> OnCharacterRemoved_Event;

    std::vector<Template> charactersList;  ///< A template's place here is saved with its character.
    float removeAgentWaitTime = 30;

    CharactersByKey SpawnedCharactersDict;
    CharactersByKey WaitingCharactersDict;  ///< Those whose door went, in case it is built again.

    static Vec4 SpawnKey(const Object& spawnPoint);

    void OnSpawnPointAdded(Object& point);
    /// Ignored once a newer door has announced the same key.
    void OnSpawnPointRemoved(Object& point);
    /// Removes a character now; its door, if it still has one, brings a fresh one.
    void RemoveCharacterImmediately(CharacterNavigator& character);

    /// Off removes everybody; on brings one character a frame.
    void CanSpawnCharacters(bool on);
    /// Swaps the character of a key for a saved one, without any event. An unknown key or index is ignored.
    void ReplacedRandomCharacterWithSpecific(int index, Vec4 key, Vec3 position, Vec3 rotation);

private:
    void OnCreate() override;
    void OnEnable() override;

    void AddCharacter(Vec4 key, Vec3 position, Object& point);
    CharacterNavigator& Spawn(int index, Vec4 key, Vec3 position, Quat rotation);
    void RemoveCharacterFromScene(CharacterNavigator& character);
    Routine RetireLater(Vec4 key, Ref<CharacterNavigator> character);
    Routine AnnounceDoorsAgain();
    /// Everybody who still exists, once each.
    std::vector<CharacterNavigator*> Everybody();
    void OnNavBlockAdded_CheckAllCharactersForAnyPossibility(Int3 slot);
    void OnNavBlockRemoved_CheckAllCharactersForAnyPossibility(Int3 slot);

    OrderedMap<Vec4, Ref<Object>> spawnPointsHashset;  ///< The newest of each key, until it is withdrawn.
    std::unordered_map<Vec4, Task> retirements;
    bool canSpawnCharacters = true;
    Task announcing;
};

}  // namespace hamletry
