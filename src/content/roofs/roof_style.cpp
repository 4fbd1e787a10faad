/*
 * Reads heights off the pitch, a line of points in order of depth.
 */
#include "content/roofs/roof_style.h"

namespace hamletry {

float RoofStyle::HeightAt(float depth) const {
    // Needs at least two points. Depths beyond either end carry on along the nearest segment.
    std::size_t next = 1;
    while (next + 1 < pitch.size() && pitch[next].x < depth) ++next;
    const Vec2 low = pitch[next - 1], high = pitch[next];
    return Lerp(low.y, high.y, (depth - low.x) / (high.x - low.x));
}

}  // namespace hamletry
