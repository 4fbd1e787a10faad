#pragma once

#include <filesystem>
#include <string>

namespace hamletry {

/// The processor time of a whole headless player that plays the lines on the data folder, the quickest of three: what
/// a player meets, from the program's start to its end.
double ProcessorMsOfScenario(const std::filesystem::path& data, const std::string& lines);

}  // namespace hamletry
