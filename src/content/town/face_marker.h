#pragma once

#include "world/editor/mouse_face_highlighter.h"

namespace hamletry {

/// The marker on the face under the cursor: the outline of the tile to come, a frame, or a cross.
MouseFaceHighlighter BuildFaceMarker(Object& parent);
/// The marker round what a click would take while the mode removes.
void AddRemovalMarker(Object& parent);

}  // namespace hamletry
