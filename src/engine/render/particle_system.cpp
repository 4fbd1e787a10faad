/*
 * Computes the particles afresh from the clock, with no state kept but the start time. Particles()
 * turns the time since then into lives passed and gives each living particle a number, from which
 * ParticleAt derives its course. The same number yields the same dice, so a particle stays on its
 * course from picture to picture.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {
namespace {

/// Three unrelated numbers in [0, 1) for each key.
Vec3 Scramble(std::uint32_t key) {
    key = (key + 1) * 0x9E3779B1u;
    key = (key ^ key >> 15) * 0x85EBCA6Bu;
    key = (key ^ key >> 13) * 0xC2B2AE35u;
    return Vec3(key >> 22, key >> 12 & 1023, key >> 2 & 1023) / 1024.f;
}

}  // namespace

void ParticleSystem::OnEnable() {
    Rostered::OnEnable();
    startTime = Time::Now();
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const {
    std::vector<Particle> particles;
    const double lives = (Time::Now() - startTime) / lifetime;
    const auto first = static_cast<std::uint32_t>(startTime * 60) * 131;
    for (int i = 0; i < count; ++i) {
        // Looping particles start staggered: with a count of 4 and 2.75 lives passed, particle 2
        // is at 2.25, a quarter through its third life.
        const double own = looping ? lives - static_cast<double>(i) / count : lives;
        if (own < 0 || (!looping && own >= 1)) continue;
        const auto round = static_cast<std::uint32_t>(own);
        particles.push_back(ParticleAt(first + round * count + i, static_cast<float>(own - round)));
    }
    return particles;
}

ParticleSystem::Particle ParticleSystem::ParticleAt(std::uint32_t number, float age) const {
    const Vec3 place = Scramble(2 * number), dice = Scramble(2 * number + 1);
    // Stepping by the golden angle spreads even a handful evenly around.
    const float angle = static_cast<float>(number % 4096) * 2.39996f, rise = dice.x * 2 - 1;
    const Vec3 push = glm::normalize(Vec3(std::cos(angle), rise, std::sin(angle))) * (0.6f + 0.4f * dice.y);
    const float seconds = age * lifetime;
    // The integral of exp(-drag * t), which is the way covered at a fading speed; without drag it
    // is simply the time.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
    const Vec3 local = (place * 2.f - 1.f) * spread + (velocity + push * scatter) * coasted;
    // Acceleration is added after the transform, so it acts along the world's axes, while the
    // start and the speed turn with the object.
    return {Owner().TransformPoint(local) + acceleration * (seconds * seconds / 2),
            Lerp(startSize, endSize, age) * (0.7f + 0.6f * dice.z), startColor.Mixed(endColor, age)};
}

}  // namespace hamletry
