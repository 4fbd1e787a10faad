/*
 * Gives each test the same random stream, fresh input and a list of logged errors, and turns
 * seconds into fixed frames of 1/60 s.
 */
#include "support/scene_test.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"

namespace hamletry {

SceneTest::SceneTest() {
    Log::printFrom = Log::Level::Error;
    Random = RandomStream(1);
    InputFeed::Reset();
    logged = Log::OnLineEvent.Subscribe([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
}

SceneTest::~SceneTest() {
    // Closed before the check, while the subscription still lives, so errors logged during closing
    // count too.
    Scene::Close();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void SceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step(1.f / 60);
}

// Rounds to the nearest frame: 0.45 s makes 27.
void SceneTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

}  // namespace hamletry
