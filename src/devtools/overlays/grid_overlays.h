#pragma once

#include <unordered_map>
#include <vector>

#include "devtools/overlays/gizmos.h"
#include "world/grids/slot_data.h"
#include "world/grids/voxel_grid_slot_type_so.h"

namespace hamletry {

/// How the overlays show one kind of slot.
struct DebugInfo {
    SlotData slotData = SlotData::Empty;
    Color debugColor;
    float debugSphereRadius = 0.5f;
    bool debug = true;       ///< It shows in the overlay of the whole grid.
    bool debugText = false;  ///< It is named in samples, patterns and footprints.
};

/// A sphere in every slot of the sub-grid. It also lends its markers to the other overlays, enabled or not.
class SubGridOverlay : public Overlay {
public:
    bool useDebugText = false;

    /// The first entry of each kind counts, and a kind without one is never drawn.
    void SetDebugInfo(const std::vector<DebugInfo>& debugInfoArray);
    void DrawMarker(SlotData kind, Vec3 position) const;
    /// A cube of half a unit that marks a place for three seconds.
    void CreateDebugObject(Vec3 position, Color color);

private:
    void OnDrawGizmos() override;
    static void Draw(const DebugInfo& info, Vec3 position, bool named);

    std::unordered_map<SlotData, DebugInfo> debugInfoDict;
    Ref<Object> debugObjectParent;
};

/// A cube in every voxel of the large grid whose type asks for one.
class LargeGridOverlay : public Overlay {
public:
    static void DrawMarker(BlockType type, Vec3 position);
    /// A cube of half a voxel that marks a place until it is destroyed.
    static Object& CreateDebugObject(Vec3 position, Color color);

private:
    void OnDrawGizmos() override;
};

/// A solid cube of one colour, without a collider.
Object& CreateCube(Vec3 position, float edge, Color color, Object* parent = nullptr);

}  // namespace hamletry
