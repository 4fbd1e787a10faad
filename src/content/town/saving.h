#pragma once

#include "content/town/town.h"

namespace hamletry {

/// Adds the save system, and tells it what is saved. It comes last in its scene, since it may start loading at once.
void AddSaving(const Town& town);

}  // namespace hamletry
