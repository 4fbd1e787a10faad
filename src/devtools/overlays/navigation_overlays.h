#pragma once

#include "devtools/overlays/gizmos.h"
#include "devtools/overlays/inspection.h"

namespace hamletry {

/// A red cube in every slot that a character occupies, raised by `lift`.
void DrawOccupiedSlots(float lift);

/// The navigation graph's registered slots and props, as far as its own debug flags ask for them.
class GraphOverlay : public Overlay {
private:
    void OnDrawGizmos() override;
};

/// The waypoints of the latest path, and where the characters are.
class PathOverlay : public Overlay {
private:
    void OnDrawGizmos() override;
};

/// The centres and the open directions of the navigation blocks that are inspected or ask for it, and the blockers.
class NavBlockOverlay : public Overlay {
public:
    Ref<Inspection> inspection;

private:
    void OnDrawGizmos() override;
};

/// Where people approach and use the props that are inspected or ask for it.
class UsablePropOverlay : public Overlay {
public:
    Ref<Inspection> inspection;

private:
    void OnDrawGizmos() override;
};

}  // namespace hamletry
