/*
 * Times two engine workloads: a frame plus one downward ray among still boxes, and filling a
 * ten-second buffer from a freshly opened music clip.
 */
#include <benchmark/benchmark.h>

#include "content/sound/sounds.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace hamletry {
namespace {

/// Every tenth collider is a trigger.
void FrameAndRayAmongStillColliders(benchmark::State& state) {
    Scene::Open([&state] {
        for (int i = 0; i < state.range(); ++i) {
            // Boxes fill layers of 50 × 50, two units apart. The ray at x 42, z 22 meets box 11 *
            // 50 + 21 = 571 of the lowest layer, which is no trigger.
            Object& object = Object::Create("Box").SetPosition(Vec3(i % 50, i / 2500, i / 50 % 50) * 2.f);
            object.Add<BoxCollider>().isTrigger = i % 10 == 0;
        }
    });
    Engine::Step(1.f / 60);
    for (auto _ : state) {
        Engine::Step(1.f / 60);
        benchmark::DoNotOptimize(Physics::Raycast({{42, 90, 22}, Axis::Down}));
    }
    Scene::Close();
}
BENCHMARK(FrameAndRayAmongStillColliders)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

void TenSecondsOfMusic(benchmark::State& state) {
    std::vector<StereoSample> samples(10 * AudioClip::SampleRate);
    for (auto _ : state) Sounds::Music().front()->open()(samples);
}
BENCHMARK(TenSecondsOfMusic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hamletry
