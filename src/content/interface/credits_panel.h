#pragma once

namespace hamletry {

/// Who and what made the game. Its back button leads to the main menu.
void AddCredits();

}  // namespace hamletry
