#pragma once

#include "world/placement/placement_tool.h"
#include "world/placement/voxel_grid_block_base.h"

namespace hamletry {

/// A building tool that paints the large grid. An override of a life-cycle step calls this one's first.
class VoxelGridPlacementBase : public VoxelGridBlockBase, public PlacementTool {
public:
    Event<Int3> OnBlockPlaced_Event, OnBlockRemoved_Event;

    virtual void AddBlock(Int3 coords) = 0;
    virtual void RemoveBlock(Int3 coords) = 0;

protected:
    explicit VoxelGridPlacementBase(Traits traits) : PlacementTool(traits) {}

    void OnCreate() override {
        VoxelGridBlockBase::OnCreate();
        UnHighlight();
    }
    void OnEnable() override { Engage(*this); }
    void OnDisable() override { Disengage(); }

    virtual void OnLeftMouseButtonHold() = 0;
    virtual void OnRightMouseButtonHold() = 0;

private:
    void OnLeftMouseButton() final { OnLeftMouseButtonHold(); }
    void OnRightMouseButton() final { OnRightMouseButtonHold(); }
};

}  // namespace hamletry
