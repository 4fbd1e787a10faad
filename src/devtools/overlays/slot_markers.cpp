/*
 * Builds the table that `SubGridOverlay::SetDebugInfo` takes, with related kinds grouped under one
 * colour. It only decides appearance, and nothing shows until an overlay receives the result.
 */
#include "devtools/overlays/slot_markers.h"

namespace hamletry {

std::vector<DebugInfo> SlotMarkers() {
    using enum SlotData;
    // These two get small spheres and no names, and stay out of the whole grid, so that filler
    // does not hide the rest of a pattern.
    std::vector<DebugInfo> markers{{Ignore, GizmoColors::Grey, 0.04f, false}, {Empty, GizmoColors::White, 0.1f, false}};
    // `inWholeGrid` becomes the entry's `debug` flag. `Column`, for example, gets radius 0.25,
    // shows in the whole grid, and is named in patterns.
    const auto add = [&](std::uint32_t color, bool inWholeGrid, const SlotKinds& kinds) {
        for (const SlotData kind : kinds) markers.push_back({kind, Color::Hex(color), 0.25f, inWholeGrid, true});
    };
    // The bulk of the tiles would bury everything else; the large grid's overlay shows them.
    add(0x707078, false, {Stone_Style1, AnyStone, AnyBuildingOrStone});
    add(0xE08A3C, false, {LargeBuilding_Style1, LargeBuilding_Style2, AnyLargeBuilding, AnyBuilding});
    add(0xEE6FA6, false, {RandomBuilding_Style1, RandomBuilding_Style2, AnyRandomBuilding});
    add(0xC8B48C, false, {Wall_Decoration, AnyDecoration});
    add(0xFFFFFF, true, {LB_Center, RB_Center});
    add(0xFF3020, true, {Door_Decoration});
    add(0x40D0FF, true, {Window_Decoration});
    add(0x9040FF, true, {Column});
    add(0x2050FF, true, {Bridge, Mini_Bridge});
    // The ladders share a colour, so only their labels tell the directions apart.
    add(0xFF8000, true, {Ladder_Forward, Ladder_Back, Ladder_Left, Ladder_Right, AnyLadder});
    add(0x00E0B0, true, {Balcony});
    add(0xFF00C0, true, {Stairs});
    add(0xFFE000, true, {Road_Plaza, Road_Rural, Road_Private, AnyRoad});
    add(0x50FF30, true, {Vegetation});
    add(0x006030, true, {LargeProp});
    add(0x803000, true, {Fence});
    add(0xC000FF, true, {SmallProps});
    return markers;
}

}  // namespace hamletry
