/*
 * Sets up the towns and pictures that the measurements share, and checks that their work was done.
 * Scenario lines do the building, FramesOf both times frames and keeps a renderer up to date, and
 * Require turns a failed check into an exception.
 */
#include "support/towns.h"

#include <sys/wait.h>
#include <unistd.h>

#include "characters/people/ai_manager.h"
#include "persistence/save_load_system.h"
#include "player/photographer.h"

namespace hamletry {

void OpenVillage(Player& player) {
    PlayScenarioFile(player, SCENARIO_FOLDER "/village.scenario");
    PlayScenario(player, "view 35 32 62");
}

void OpenCity(Player& player) {
    PlayScenarioFile(player, SCENARIO_FOLDER "/city.scenario");
    PlayScenario(player, "view 35 35 170");
}

Times FramesOf(Player& player, const std::string& lines) {
    return FramesOf(player, [&] { PlayScenario(player, lines); });
}

void AddRenderer(Player& player) {
    player.GetPhotographer();
    // Played through FramesOf for its side effect: it has the renderer prepare after each step.
    // The times are dropped.
    FramesOf(player, "wait 3");
}

void DrawPicture(Player& player) { player.GetPhotographer().renderer.Capture(); }

void SendPeopleHome(Player& player) {
    AIManager::Instance->CanSpawnCharacters(false);
    player.Wait(125);
    FramesOf(player, "wait 0.5");
}

std::size_t CountBuiltThings() { return CountBuiltThings(SaveLoadSystem::Instance->Records()); }

std::size_t CountBuiltThings(const SaveDataSerializable& town) {
    return town.largeGridDataList.size() + town.smallGridDataList.size() + town.wallDataList.size() +
           town.placeablePropDataList.size();
}

std::optional<bool> InOwnProcess(const std::function<bool()>& work) {
    // The child leaves through std::exit, which flushes its copy of the buffer, so text still
    // pending here would be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A failed fork gives -1 and must not reach waitpid, where -1 means any child.
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

void Require(bool condition, const std::string& expectation) {
    if (!condition) throw std::runtime_error("expected that " + expectation);
}

}  // namespace hamletry
