/*
 * Removes, keeps or replaces the piece of one slot, depending on whether it is wanted and still
 * fits.
 */
#include "addons/shared/small_grid_addon_base.h"

#include "world/effects/graphical_object_effects.h"

namespace hamletry {

void SmallGridAddonBase::Redraw(Int3 slot, bool keep, GraphicalObjectEffects& effects) {
    if (!keep) {
        if (Object* piece = TakePiece(slot)) effects.RemoveAnimated(*piece);
        return;
    }
    if (const Ref<Object>* piece = placedGraphicsDict.Find(slot); piece && *piece) {
        // Must run before the test below, which compares the piece with the filtered
        // configuration.
        ApplyFiltersToConfiguration(slot);
        if (lookupTable->StillFits((*piece)->Get<Grid3By3GraphicalPiece>(), Grid3By3::MarchingCube3By3)) return;
    }
    RedrawAnimated(slot, thisData, lookupTable, effects);
}

}  // namespace hamletry
