#include "content/surroundings/surroundings.h"

#include "content/surroundings/room.h"
#include "content/surroundings/table.h"
#include "content/surroundings/tank.h"
#include "interface/surroundings/table_environment.h"
#include "interface/surroundings/table_material_switcher.h"

namespace hamletry {

Surroundings AddSurroundings() {
    const Vec3 gridCenter(48, 0, 48);
    Object& table = AddTable(gridCenter);
    return {AddDayAndNight(), AddTank(gridCenter, *table.Get<TableEnvironment>()), *table.Get<TableMaterialSwitcher>()};
}

}  // namespace hamletry
