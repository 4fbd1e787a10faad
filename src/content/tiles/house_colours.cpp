#include "content/tiles/house_colours.h"

namespace hamletry {

int HouseColourAt(Vec3 position) {
    // Each step to a neighbour moves on by one colour, and now and then by two, which breaks up the stripes.
    const Int3 column(glm::abs(position) / 3.f);
    return (2 + column.x + column.x / 7 + column.z + column.z / 3) % HouseColours.size();
}

}  // namespace hamletry
