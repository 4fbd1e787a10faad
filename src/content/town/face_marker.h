#pragma once

#include "world/editor/mouse_face_highlighter.h"

namespace hamletry {

/// The marker on the face under the cursor: the outline of the tile to come, a frame, or a cross.
MouseFaceHighlighter BuildFaceMarker(Object& parent);

}  // namespace hamletry
