#pragma once

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "state/camera_flags.h"
#include "state/settings.h"
#include "support/town_test.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {

/// A test that plays by hand on a wide quay, with the camera rig free and at rest and the pointer on the quay's middle.
class ControlsTest : public TownTest {
protected:
    ControlsTest() { Begin("pc"); }

    void Begin(const std::string& device) {
        Play("device " + device + "\nnew\nfill 12 0 12 20 0 20");
        Settings::CursorSensitivity = Settings::CameraMoveSensitivity = Settings::CameraRotateSensitivity = 1;
        player.Wait(4);
        middle = glm::round(Vec2(Camera::Main()->WorldToScreenPoint(quayCenter)));
        InputFeed::MoveMouseTo(middle);
        player.Step(2);
    }

    /// Moves the mouse evenly over a third of a second.
    void MoveMouse(Vec2 pixels) {
        for (int frame = 0; frame < 20; ++frame, player.Step()) InputFeed::MoveMouseBy(pixels / 20.f);
    }
    /// Puts down a finger at each offset from the middle, moves each by its travel, and lifts them all.
    void Swipe(const std::vector<Vec2>& offsets, const std::vector<Vec2>& travels, int frames = 20) {
        for (int frame = 0; frame <= frames; ++frame, player.Step())
            for (int finger = 0; finger < std::ssize(offsets); ++finger)
                InputFeed::PutFinger(finger, middle + offsets[finger] + travels[finger] * (1.f * frame / frames));
        for (int finger = 0; finger < std::ssize(offsets); ++finger) InputFeed::LiftFinger(finger);
        player.Step(2);
    }
    template <class Button>
    void Hold(Button button, float seconds) {
        InputFeed::Press(button);
        player.Wait(seconds);
        InputFeed::Release(button);
        player.Step();
    }

    static Object& Eye() { return Camera::Main()->Owner(); }
    static int Tiles() { return TilePlacementSystem::TileCount(); }

    static constexpr int QuayTiles = 81;
    const Vec3 quayCenter{49.5f, 1.5f, 49.5f};
    Vec2 middle{0};  ///< Where that lies on the screen.
};

}  // namespace hamletry
