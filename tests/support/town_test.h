#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/player.h"
#include "player/report.h"
#include "player/scenario.h"

namespace hamletry {

/// A test that plays the real game scene, starting in an empty town. It fails on any error line or error piece.
class TownTest : public testing::Test {
protected:
    TownTest() { player.OpenNewTown(); }
    ~TownTest() override {
        EXPECT_THAT(player.Errors(), testing::IsEmpty());
        EXPECT_EQ(CountErrorPieces(), 0);
    }

    /// Scenario commands, one a line.
    void Play(const std::string& lines) { PlayScenario(player, lines); }

    Player player;
};

}  // namespace hamletry

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    *out << fmt::format("{}", vector);
}

}  // namespace glm
