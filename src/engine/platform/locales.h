#pragma once

#include <string>
#include <vector>

namespace hamletry {

/// The locales that the desktop asks programs to speak, most wanted first, such as "de_DE.UTF-8" or "pt_BR": the first
/// of `LC_ALL`, `LC_MESSAGES` and `LANG` that is set, or else the system's own list.
std::vector<std::string> PreferredLocales();

}  // namespace hamletry
