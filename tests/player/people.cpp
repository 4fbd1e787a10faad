/*
 * Gives the characters a repeatable numbering, by sorting them on their initial coordinates, and
 * clicks the one with a given number from above.
 */
#include "player/people.h"

#include <algorithm>
#include <tuple>

#include "characters/people/ai_manager.h"
#include "player/player.h"

namespace hamletry {

std::vector<CharacterNavigator*> CharactersByKey() {
    if (!AIManager::Instance) return {};
    auto characters = AIManager::Instance->Owner().GetAllInChildren<CharacterNavigator>();
    // Doomed characters can still be among the children and would shift the numbers.
    std::erase_if(characters, [](const CharacterNavigator* character) { return character->Owner().IsDoomed(); });
    std::ranges::stable_sort(characters, {}, [](const CharacterNavigator* character) {
        const Vec4 key = character->MyInitialCoords;
        return std::tuple(key.x, key.y, key.z, key.w);
    });
    return characters;
}

void PickCharacter(Player& player, int number) {
    const auto characters = CharactersByKey();
    if (number < 0 || number >= std::ssize(characters)) throw std::invalid_argument("there is no such character");
    // Pointing runs frames in which the character may vanish, so it is held by a `Ref` and tested
    // again afterwards.
    const Ref<Object> picked = characters[number]->Owner();

    // From just over the head nothing comes between.
    const auto head = [&] { return picked->Position() + Axis::Up * 1.3f; };
    // The slight tilt keeps the view from running parallel to the up axis.
    const Vec3 overhead{0, 0.7f, -0.01f};
    player.PointAt(head(), head() + overhead);
    if (!picked) return;
    // The character may have walked on meanwhile, so the camera is set over its present position.
    player.HoldCamera(head() + overhead, head());
    player.Click();
}

}  // namespace hamletry
