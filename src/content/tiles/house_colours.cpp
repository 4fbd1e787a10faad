#include "content/tiles/house_colours.h"

#include "content/kit/show.h"

namespace hamletry {

int HouseColourAt(Vec3 position) {
    // The black squares of a chessboard share two of the colours, and the white ones the other two.
    const Int3 column(glm::floor(position * Vec3(1, 0, 1) / 3.f));
    return ((column.x + column.z) & 1) + (VariationAt(column) < 0.5f ? 0 : 2);
}

}  // namespace hamletry
