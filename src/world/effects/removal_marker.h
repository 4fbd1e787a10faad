#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "world/effects/highlight_object.h"

namespace hamletry {

/// Shows, while a click removes, what it would take at the cursor. Each system that removes answers
/// `OnRemovalPreviewEvent` with the boxes, in world units, of what its own removal would take there and then.
class RemovalMarker : public Component {
public:
    static inline Event<std::vector<Bounds>&> OnRemovalPreviewEvent;

    /// Builds a marker round a box of this size, centred on the new object under `parent`.
    std::function<HighlightObject&(Object& parent, Vec3 size)> markerBuilder;
    Color color;

    static Bounds SlotBox(Int3 slot);
    /// The box of the slots from one corner to the other.
    static Bounds SlotsBox(Int3 first, Int3 last) { return Joined(SlotBox(first), SlotBox(last)); }
    static Bounds VoxelBox(Int3 voxel);
    /// The box round two boxes.
    static Bounds Joined(Bounds a, Bounds b);
    /// Adds the box round some slots, if there are any.
    static void AddBoxRound(std::vector<Bounds>& boxes, std::span<const Int3> slots);

    /// What the repeating refresh does every 0.1 s.
    void Refresh();
    /// The boxes shown now.
    std::vector<Bounds> Shown() const;

private:
    void OnStart() override;
    void OnDisable() override;
    HighlightObject& MarkerOfSize(Vec3 size, std::vector<bool>& taken);

    struct Marker {
        Vec3 size;
        Ref<HighlightObject> highlight;
    };
    std::vector<Marker> markers;
};

}  // namespace hamletry
