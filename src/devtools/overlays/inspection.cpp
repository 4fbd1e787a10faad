/*
 * Follows the cursor to keep the inspected point current, and measures distances from it for
 * `Covers` and `Nearest`.
 */
#include "devtools/overlays/inspection.h"

#include <limits>

#include "engine/ui/event_system.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {

void Inspection::OnLateUpdate() {
    const auto& face = LevelEditorComponent::CurrentFaceData;
    // Leaving the faces or entering the interface keeps the last point, so the inspected things
    // stay inspected.
    if (pinned || !face || !face->hitPoint || EventSystem::IsPointerOverInterface()) return;
    point = *face->hitPoint + 0.5f * Vec3(face->Direction());
}

float Inspection::DistanceTo(const Component& component) const {
    // Infinity fails the comparisons in `Covers` and `Nearest`, given a finite reach.
    return point ? glm::distance(*point, component.Owner().Position()) : std::numeric_limits<float>::infinity();
}

}  // namespace hamletry
