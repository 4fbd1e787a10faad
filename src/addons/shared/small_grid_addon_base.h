#pragma once

#include "world/placement/grid_3by3_slot_base.h"

namespace hamletry {

/// A system of the sub-grid whose pieces follow from their surroundings; the player never places them.
class SmallGridAddonBase : public Grid3By3SlotBase {
protected:
    /// Gives the slot the piece that fits it, or none unless `keep` is set. A new piece grows and an unwanted one
    /// shrinks away; one that still fits is left alone, and so stays in the navigation graph.
    void Redraw(Int3 slot, bool keep, GraphicalObjectEffects& effects);
};

}  // namespace hamletry
