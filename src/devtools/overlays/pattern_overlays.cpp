/*
 * Draws neighbourhoods of 27 values with the markers of the two grid overlays. The sampler overlay
 * reads the grids' shared samplers directly. Pieces and footprints instead hand patterns to
 * `Draw`, whose overloads choose the marker and leave the walk to `DrawEntries`. That function
 * shows one accepted value per entry and remembers its turn between pictures. The `subGrid` and
 * `inspection` references must be set before drawing.
 */
#include "devtools/overlays/pattern_overlays.h"

#include "placement/props/small_prop_graphical_piece.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/lookup/graphical_piece.h"

namespace hamletry {

void SamplerOverlay::OnDrawGizmos() {
    const auto& small = Grid3By3::MarchingCube3By3;
    const auto& large = VoxelGrid3By3::VoxelGridMarchingCube;
    // Both samplers number their corners alike, so one offset serves both; each is added to the
    // cell its own sampler holds.
    for (int corner = 0; corner < 27; ++corner) {
        const Int3 offset = Corners::CornersArray[corner];
        subGrid->DrawMarker(small.slotsArray[corner], Grid3By3::GetPositionFromSlotCoordinates(small.cell + offset));
        LargeGridOverlay::DrawMarker(large.slotsArray[corner],
                                     VoxelGrid3By3::GetPositionFromCoordinates(large.cell + offset));
    }
}

void EntryDisplay::TryAutoChangingIndex(int valueCount) {
    if (!autoChangeDebugIndex) {
        autoChangeCounter = 0;
    } else if (autoChangeCounter >= autoChangeDuration) {
        // The index wraps to the start: with three values it runs 0, 1, 2, 0.
        debugElementIndex = debugElementIndex + 1 < valueCount ? debugElementIndex + 1 : 0;
        autoChangeCounter = 0;
    } else {
        // The counter advances per drawing, not per second. With a duration of 1 a value stays for
        // about 200 drawings, and an entry drawn twice in one picture changes twice as fast.
        autoChangeCounter += 0.005f;
    }
}

template <class Value, class Mark>
void PatternOverlay::DrawEntries(const NeighbourPattern<Value>& pattern, Mark mark) {
    for (int corner = 0; corner < 27 && pattern[corner]; ++corner) {
        const std::vector<Value>& values = pattern[corner]->slotsArray;
        const int count = static_cast<int>(values.size());
        // The entry's address is the key, so patterns that share an entry also share its turn.
        EntryDisplay& display = displays[pattern[corner]];
        display.TryAutoChangingIndex(count);
        // With automatic change off the index can lie past the end, so it is clamped: index 4 of
        // two values shows value 1. An entry without values draws nothing.
        if (count > 0) mark(values[std::min(display.debugElementIndex, count - 1)], corner);
    }
}

void PatternOverlay::Draw(const NeighbourPattern<SlotData>& pattern, Vec3 center) {
    DrawEntries<SlotData>(pattern, [&](SlotData kind, int corner) {
        subGrid->DrawMarker(kind, center + Grid3By3::GetCornerOffset(corner));
    });
}

void PatternOverlay::Draw(const NeighbourPattern<BlockType>& pattern, Vec3 center) {
    DrawEntries<BlockType>(pattern, [&](BlockType type, int corner) {
        LargeGridOverlay::DrawMarker(type, center + VoxelGrid3By3::GetCornerOffset(corner));
    });
}

template <class Value>
void PieceOverlay::DrawNearestPiece() {
    const auto* piece = inspection->Nearest<GraphicalPiece<Value>>();
    if (!piece) return;
    if (visualizeOriginalConfiguration) Draw(piece->configurationArray(), piece->Owner().Position());
    if (visualizeModifiedConfiguration) Draw(piece->modifiedConfigurationArray, piece->Owner().Position());
}

void PieceOverlay::OnDrawGizmos() {
    if (!visualizeOriginalConfiguration && !visualizeModifiedConfiguration) return;
    // Each grid has its own nearest piece, so two pieces can show at once.
    DrawNearestPiece<SlotData>();
    DrawNearestPiece<BlockType>();
}

void FootprintOverlay::OnDrawGizmos() {
    for (const auto* prop : Scene::Root().GetAllInChildren<SmallPropGraphicalPiece>()) {
        if (!prop->IsLive() || !(prop->showDebug || inspection->Covers(*prop))) continue;
        Vec3 center = prop->Owner().Position();
        for (const auto* footprint : {&prop->slotsInfoHeight1, &prop->slotsInfoHeight2, &prop->slotsInfoHeight3}) {
            // Degrees become quarter turns, 270 giving 3, so the footprint is turned as the prop
            // stands. Each further layer is drawn one tile higher.
            Draw(Corners::GetRotatedArray(footprint->CopyToArray(), prop->GetCurrentRotation() / 90), center);
            center.y += LevelEditorComponent::TileSize.y;
        }
    }
}

}  // namespace hamletry
