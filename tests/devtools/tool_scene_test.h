/*
 * Gives scene tests a player, hands that use the mouse, and a record of logged lines. Open has to
 * come before anything that searches the scene.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/command_line.h"
#include "engine/core/log.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "player/buttons.h"
#include "support/hands.h"
#include "support/town_queries.h"
#include "support/town_test.h"

namespace hamletry {

/// A test that opens the developer tools' scenes as the program does. It fails on any error line.
class ToolSceneTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the player can still be asked.
    ~ToolSceneTest() override { EXPECT_THAT(player.Errors(), testing::IsEmpty()); }

    void Open(std::string_view scene) {
        const CommandLine line = CommandLine::Parse(std::vector{std::string(scene)});
        // Loading merely asks for the scene; the next call makes the change at once.
        Scene::Load(RegisterToolScenes(line.scene, line.workspace));
        Scene::ChangeIfAsked();
        player.Wait(0.2f);
    }

    // Leaves the button down at the end, so callers can check the held state and release it
    // themselves.
    void Drag(MouseButton button, Vec2 from, Vec2 to) {
        InputFeed::MoveMouseTo(from);
        player.Step(2);
        InputFeed::Press(button);
        player.Wait(0.3f);
        // Nine positions; eighths are exact in floating point, so the last is exactly the target.
        for (float share = 0; share <= 1; share += 0.125f) {
            InputFeed::MoveMouseTo(Lerp(from, to, share));
            player.Step();
        }
    }

    Player player;
    Hands hands{player, Hands::Device::Mouse};
    std::vector<std::string> logged;

private:
    // Declared after the list it fills, so it is destroyed first and no line reaches a dead list.
    Subscription logging =
        Log::OnLineEvent.Subscribe([this](Log::Level, const std::string& line) { logged.push_back(line); });
};

}  // namespace hamletry
