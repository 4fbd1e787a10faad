#pragma once

#include "world/placement/grid_3by3_slot_base.h"
#include "world/placement/placement_tool.h"

namespace hamletry {

/// A building tool that writes the sub-grid. An override of a life-cycle step calls this one's first.
class SmallGridPlacementBase : public Grid3By3SlotBase, public PlacementTool {
protected:
    explicit SmallGridPlacementBase(Traits traits) : PlacementTool(traits) {}

    void OnCreate() override {
        Grid3By3SlotBase::OnCreate();
        UnHighlight();
    }
    void OnEnable() override { Engage(*this); }
    void OnDisable() override { Disengage(); }
};

}  // namespace hamletry
