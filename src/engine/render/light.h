#pragma once

#include "engine/render/roster.h"

namespace hamletry {

/// A lamp, or the sun. Hundreds of lamps cost no more than one, as long as they stand still.
class Light : public Rostered<Light> {
public:
    enum class Type {
        Point,
        Directional  ///< Shines along its object's forward axis and casts shadows. Only the first one counts.
    };

    Type type = Type::Point;
    Color color;
    float intensity = 1;
    float range = 5;  ///< Where a point light has faded to nothing.

    Light() = default;
    Light(Color color, float intensity, float range) : color(color), intensity(intensity), range(range) {}
};

}  // namespace hamletry
