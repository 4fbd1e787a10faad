/*
 * Shows markers round whatever a removal at the cursor would take. On a timer, `Refresh` raises
 * the preview event with an empty list for the listeners to fill, places one marker of matching
 * size on each box and hides the rest. Markers are kept for reuse, so their number grows only when
 * no free one fits.
 */
#include "world/effects/removal_marker.h"

#include "engine/ui/event_system.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

// Absorbs rounding: sizes that differ by less than 0.001 on each axis count as the same.
bool SameSize(Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-3f))); }

}  // namespace

Bounds RemovalMarker::SlotBox(Int3 slot) {
    return Bounds::Around(Grid3By3::GetPositionFromSlotCoordinates(slot), Grid3By3::SlotSize());
}

Bounds RemovalMarker::VoxelBox(Int3 voxel) {
    return Bounds::Around(LevelEditorComponent::VoxelPosition(voxel), LevelEditorComponent::TileSize);
}

Bounds RemovalMarker::Joined(Bounds a, Bounds b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Gaps are covered too: slots at x = 0 and x = 2 give one box three slots wide.
void RemovalMarker::AddBoxRound(std::vector<Bounds>& boxes, std::span<const Int3> slots) {
    if (slots.empty()) return;
    Bounds box = SlotBox(slots.front());
    for (const Int3 slot : slots) box = Joined(box, SlotBox(slot));
    boxes.push_back(box);
}

void RemovalMarker::OnStart() {
    InvokeRepeating(0.1f, 0.1f, [this] { Refresh(); });
}

void RemovalMarker::OnDisable() {
    for (const Marker& marker : markers) marker.highlight->Owner().SetActive(false);
}

void RemovalMarker::Refresh() {
    std::vector<Bounds> boxes;
    const bool removing = LevelEditorComponent::CurrentPlaceMode != PlaceMode::Place;
    // If a condition fails, the list stays empty and the last loop hides every marker.
    if (removing && LevelEditorComponent::CurrentFaceData && !EventSystem::IsPointerOverInterface())
        OnRemovalPreviewEvent.Raise(boxes);
    std::vector<bool> taken(markers.size());
    for (const Bounds& box : boxes) MarkerOfSize(box.Size(), taken).Owner().SetPosition(box.Center()).SetActive(true);
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (!taken[i]) markers[i].highlight->Owner().SetActive(false);
}

HighlightObject& RemovalMarker::MarkerOfSize(Vec3 size, std::vector<bool>& taken) {
    // `taken` runs parallel to `markers`, so a new marker must extend both. Two equal boxes in one
    // pass get two markers.
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i] && SameSize(markers[i].size, size)) {
            taken[i] = true;
            return *markers[i].highlight;
        }
    HighlightObject& marker = markerBuilder(Owner(), size);
    marker.Highlight(color);
    markers.push_back({size, marker});
    taken.push_back(true);
    return marker;
}

std::vector<Bounds> RemovalMarker::Shown() const {
    std::vector<Bounds> shown;
    for (const Marker& marker : markers)
        if (marker.highlight->Owner().IsActiveSelf())
            shown.push_back(Bounds::Around(marker.highlight->Owner().Position(), marker.size));
    return shown;
}

}  // namespace hamletry
