#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "app/virtual_display.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "groups.h"
#include "support/table.h"
#include "support/towns.h"

namespace hamletry {
namespace {

using namespace std::chrono_literals;

/// The processor time that a process and all its threads have had, in seconds.
double ProcessorSecondsOf(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    const std::string stat(std::istreambuf_iterator<char>(file), {});
    const auto fields = stat.rfind(')');
    Require(fields != std::string::npos, "the game runs");
    std::istringstream words(stat.substr(fields + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) words >> skipped;
    double user = 0, system = 0;
    words >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The cores that the process keeps busy, on average, over a few seconds.
double CoresOf(const Process& game) {
    constexpr auto Span = 6s;
    const double before = ProcessorSecondsOf(game.Id()), start = WallMs();
    std::this_thread::sleep_for(Span);
    return (ProcessorSecondsOf(game.Id()) - before) / ((WallMs() - start) / 1000);
}

Int2 WidgetCenter(std::string_view name) {
    const Object* widget = Scene::Root().Find(name);
    Require(widget && widget->Get<UIRect>(), fmt::format("the menu has “{}”", name));
    return widget->Get<UIRect>()->ScreenRect().Center();
}

struct Menu {
    Int2 loadTown, firstTown;
};

/// Saves the village where the game will find it, and notes where the menus show it.
Menu SaveVillage(const VirtualDisplay& screen) {
    Player player(screen.DataFolder());
    OpenVillage(player);
    player.Save("Village");
    player.OpenMainMenu();
    player.Wait(2);
    Menu menu{.loadTown = WidgetCenter("Load a town")};
    PlayScenario(player, "press Load a town");
    menu.firstTown = WidgetCenter("Town entry");
    return menu;
}

void Settle() { std::this_thread::sleep_for(3s); }

}  // namespace

void MeasureRest() {
    VirtualDisplay screen;
    Require(screen.Start(), "a virtual screen can be started");
    const Menu menu = SaveVillage(screen);
    Process game = screen.StartGame();
    Require(VirtualDisplay::Eventually([&] { return screen.ColorAt(menu.loadTown) != Vec3(0); }),
            "the main menu shows");
    Settle();
    // Each picture is drawn in full, so at rest these follow the cost of a picture, at most at the screen's pace.
    Table::Row("cores of the main menu at rest", CoresOf(game), "");

    Require(screen.Click(menu.loadTown), "the menu can be clicked");
    Settle();
    Require(screen.Click(menu.firstTown), "the town list can be clicked");
    // Until the loading screen is gone and the people are out.
    std::this_thread::sleep_for(20s);
    Table::Row("cores of the village at rest", CoresOf(game), "");
    Require(screen.OnGameWindow("windowunmap"), "the window can be hidden");
    Settle();
    Table::Row("cores of the village while its window is hidden", CoresOf(game), "", 0.05);
    Require(game.Stop() == 0 && screen.Read("errors").empty(), "the game ends without an error");
}

}  // namespace hamletry
