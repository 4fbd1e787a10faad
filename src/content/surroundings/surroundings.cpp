/*
 * Puts up the table first, because the tank needs its `TableEnvironment`; both stand at the town's
 * centre, and the light is added between them.
 */
#include "content/surroundings/surroundings.h"

#include "content/surroundings/room.h"
#include "content/surroundings/table.h"
#include "content/surroundings/tank.h"
#include "content/town/town_size.h"
#include "interface/surroundings/table_environment.h"

namespace hamletry {

void AddSurroundings() {
    Object& table = AddTable(TownCenter);
    AddDayAndNight();
    AddTank(TownCenter, *table.Get<TableEnvironment>());
}

}  // namespace hamletry
