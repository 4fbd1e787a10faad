#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/roster.h"

namespace hamletry {

/// Soft round specks that fly from their object, starting when it is enabled. They are worked out from the time when
/// a picture is drawn, so they cost nothing in between and draw no random numbers.
class ParticleSystem : public Rostered<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        float size;
        Color color;
    };

    int count = 12;
    bool looping = false;  ///< A steady stream of `count` particles in place of one burst.
    float lifetime = 0.7f;
    Vec3 spread{0};         ///< Half the size of the box in which they start.
    Vec3 velocity{0};       ///< Shared by all.
    Vec3 scatter{2, 1, 2};  ///< The speed along each axis of a push in a direction of the particle's own.
    Vec3 acceleration{0};
    float drag = 0;  ///< How fast the starting speed dies away, per second.
    float startSize = 0.5f, endSize = 0.5f;
    Color startColor, endColor{1, 1, 1, 0};
    bool glows = false;  ///< Keeps its colour in the dark.

    /// Where the living particles are now, in the world.
    std::vector<Particle> Particles() const;

private:
    void OnEnable() override;
    Particle ParticleAt(std::uint32_t number, float age) const;

    double startTime = 0;
};

}  // namespace hamletry
