/*
 * Turns layer names into numbers: a name's position in one process-wide list is its layer, so
 * "Default" is 0 and the last possible is 31.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace hamletry {

int Layers::Named(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    if (names.size() == 32) throw std::length_error("There is no room for another layer.");
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

}  // namespace hamletry
