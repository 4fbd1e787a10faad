#include <benchmark/benchmark.h>

#include "engine/ui/event_system.h"
#include "player/buttons.h"
#include "player/photographer.h"
#include "player/scenario.h"

namespace hamletry {
namespace {

/// Budget: 1 s. Models and shaders are made once in a process, so run this one alone for the time of a cold start.
void MainMenuOnScreen(benchmark::State& state) {
    for (auto _ : state) {
        Player player;
        Photographer& photographer = player.GetPhotographer();
        player.OpenMainMenu();
        photographer.renderer.Capture();
    }
}
BENCHMARK(MainMenuOnScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Budget: 0.5 s from the click to the first picture.
void NewTownOnScreen(benchmark::State& state) {
    Player player;
    for (auto _ : state) {
        state.PauseTiming();
        PlayScenario(player, "menu\nwait 6");
        player.GetPhotographer().renderer.Capture();
        state.ResumeTiming();
        Press("New town");
        player.Step(2);
        player.GetPhotographer().renderer.Capture();
    }
}
BENCHMARK(NewTownOnScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

/// What laying out the heads-up display and finding the pointer on it adds to every frame.
void InterfaceEvents(benchmark::State& state) {
    Player player;
    PlayScenario(player, "new\npress Props");
    for (auto _ : state) EventSystem::Process();
}
BENCHMARK(InterfaceEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hamletry
