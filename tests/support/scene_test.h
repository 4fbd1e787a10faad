#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/event.h"

namespace hamletry {

/// A test that starts with an empty scene, steps time by hand, and fails on any error line that it did not take.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Frames of 1/60 s.
    static void Step(int frames = 1);
    static void Wait(float seconds);
    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    Subscription logged;
};

}  // namespace hamletry
