/*
 * Sets up a quay with a house and its one person before each test, and gives tests short ways to
 * command that person and wait for results. Commands go in as script text through Play, while
 * Until runs the clock and reads the world. DoorKeys and PeopleKeys give the two sides of a
 * comparison: a door and its person share one key.
 */
#pragma once

#include <functional>

#include "addons/walls/door.h"
#include "characters/people/ai_manager.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "player/people.h"
#include "support/town_test.h"

namespace hamletry {

inline std::vector<Vec4> DoorKeys() {
    std::vector<Vec4> keys;
    for (const Door* door : Scene::Root().GetAllInChildren<Door>())
        keys.push_back(AIManager::SpawnKey(*door->spawnPointTransform));
    return keys;
}

inline std::vector<Vec4> PeopleKeys() {
    std::vector<Vec4> keys;
    for (const CharacterNavigator* person : CharactersByKey()) keys.push_back(person->MyInitialCoords);
    return keys;
}

/// A quay of five by five tiles, slots 30 to 44, with one house whose person is standing at the door.
class HamletTest : public TownTest {
protected:
    static inline const Int3 DoorSlot{33, 3, 37};
    // The voxel in front of the door, then the yaw. A voxel is three slots wide, so DoorSlot falls
    // in it: 33 / 3 = 11, 3 / 3 = 1, 37 / 3 = 12.
    static inline const Vec4 DoorKey{11, 1, 12, 90};

    HamletTest() {
        // Tiles register their floor after about a second, so the wait gives the person somewhere
        // to stand before the door is built.
        Play("fill 10 0 10 14 0 14\ntool large1\nfill 10 1 12 10 1 12\nwait 1.5");
        BuildDoor();
    }

    void BuildDoor() { Play("tool door\nclick 10 1 12 right"); }
    void RemoveDoor() { Play("tool door\nrightclick 10 1 12 right"); }
    static CharacterNavigator& Person() { return *CharactersByKey().at(0); }
    void Steer() { Play("tool steer\npick 0"); }

    /// False when it has not come true in time.
    bool Until(const std::function<bool()>& condition, float seconds = 30) {
        // The condition is tested before each step, so what comes true in the very last step still
        // counts as late.
        for (const double end = Time::Now() + seconds; Time::Now() < end; player.Step())
            if (condition()) return true;
        return false;
    }
    bool Reaches(Int3 slot) {
        return Until([&] { return Person().GetMyCoords() == slot; });
    }
};

}  // namespace hamletry
