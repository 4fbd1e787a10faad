#pragma once

#include "devtools/overlays/gizmos.h"

namespace hamletry {

/// The points that double roofs are worked out from, and the name of each piece.
class DoubleRoofOverlay : public Overlay {
private:
    void OnDrawGizmos() override;
};

}  // namespace hamletry
