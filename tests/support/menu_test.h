#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/buttons.h"
#include "player/scenario.h"
#include "support/hands.h"

namespace hamletry {

/// A test that plays the real scenes with the mouse, and opens none by itself. It fails on any error line.
class MenuTest : public testing::Test {
protected:
    ~MenuTest() override { EXPECT_THAT(player.Errors(), testing::IsEmpty()); }

    void Play(const std::string& lines) { PlayScenario(player, lines); }
    void Press(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) hands->Press(widget);
    }
    /// Whether a label on the screen holds these words.
    static bool Shows(std::string_view words);
    /// As if the program had been closed and started again, on a desktop in English.
    void Restart();
    /// As if the program had been closed: what it keeps is written, and the rest forgotten.
    void Close();

    Player player;
    std::optional<Hands> hands{std::in_place, player, Hands::Device::Mouse};
};

}  // namespace hamletry
