#pragma once

#include <filesystem>
#include <string>

#include "player/player.h"

namespace hamletry {

/// Carries out commands, one a line (see docs/scenarios.md). A line that cannot be understood or carried out throws a
/// `std::runtime_error` that names it.
void PlayScenario(Player& player, const std::string& text);
void PlayScenarioFile(Player& player, const std::filesystem::path& file);

}  // namespace hamletry
