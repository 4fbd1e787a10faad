#pragma once

namespace hamletry {

/// The title and the main menu's buttons, with the list of towns, the settings and the manual behind them.
void AddMainMenu();

}  // namespace hamletry
