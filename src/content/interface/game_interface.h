#pragma once

namespace hamletry {

/// The whole interface of the game scene. The town, the cameras and the table are built before it.
void AddGameInterface();

}  // namespace hamletry
