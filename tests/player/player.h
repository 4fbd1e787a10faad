#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "player/temporary_folder.h"

namespace hamletry {

struct Photographer;

/// Plays the real scenes through the input layer, in steps of 1/60 s. There is one at a time.
class Player {
public:
    enum class Button { Left, Right };
    /// A point on a face of a voxel, shifted by slots along the face's two axes in x, y, z order.
    struct Spot {
        Int3 voxel{0};
        Int3 face = Dir::Up;
        Int2 shift{0};

        Vec3 Point() const;
    };
    struct FrameTimes {
        int count = 0;
        double totalMs = 0, worstMs = 0;
    };

    /// Without a data folder it makes a temporary one, and removes it at the end.
    explicit Player(std::optional<std::filesystem::path> dataFolder = {});
    ~Player();

    void OpenMainMenu();
    void OpenNewTown();
    /// What the menus do. A refusal is no error; `Load` returns when the loading screen has gone.
    void Save(const std::string& name);
    void Load(const std::string& name);
    /// Only opens the scene that loads the town.
    void BeginLoading(const std::string& name);
    bool IsLoading() const;

    void Step(int frames = 1);
    void Wait(float seconds);
    void RunUntilQueueIsEmpty();

    /// Keeps the main camera in one place until the next scene or `ReleaseCamera`.
    void HoldCamera(Vec3 position, Vec3 target);
    void ReleaseCamera();
    /// Looks at a point from where the camera is held, and rests the pointer on it.
    void PointAt(Vec3 point, Vec3 from);
    void PointAt(const Spot& spot) { PointAt(spot.Point(), spot.Point() + 2.f * Vec3(spot.face)); }
    /// Takes the pointer off the screen, so that no highlight shows.
    void RestPointer();
    /// Presses and releases where the pointer is; on a touch device a tap with one finger or two.
    void Click(Button button = Button::Left);
    void Click(const Spot& spot, Button button = Button::Left);
    /// The middle of a pixel counted from the screen's top left corner, as in a screenshot, in pointer positions.
    static Vec2 ScreenPixel(Vec2 pixel);
    /// Rests the pointer on a point of the screen, clicks there from the camera as it stands, and runs until the tile
    /// queue is empty.
    void Tap(Vec2 point, Button button = Button::Left);
    /// Holds the button still at one point until a stroke starts, then moves it evenly to the other, a step each
    /// frame, and releases it there. Runs until the tile queue is empty.
    void Stroke(Vec2 from, Vec2 to, float seconds, Button button = Button::Left);
    /// Asks the editor for each voxel of a box, ends included, and waits for each.
    void SetBox(Int3 from, Int3 to, bool filled);

    /// Made on first use: until then nothing is drawn.
    Photographer& GetPhotographer();
    bool HasDrawn() const { return photographer != nullptr; }

    /// Raised after each frame.
    Event<> OnSteppedEvent;

    /// The error lines logged so far.
    const std::vector<std::string>& Errors() const { return errors; }
    /// The steps since the last call.
    FrameTimes TakeFrameTimes() { return std::exchange(frameTimes, {}); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void PoseCamera() const;
    /// Puts the button down where the pointer is, or the fingers on the screen side by side.
    static void Press(Button button);
    /// Moves the pointer, and the fingers if they are down.
    static void MovePressed(Vec2 point, Button button);
    static void Release(Button button);

    std::optional<TemporaryFolder> temporaryFolder;
    std::optional<Pose> heldPose;
    Pose cameraRest;
    Ref<Object> heldCamera;
    FrameTimes frameTimes;
    std::unique_ptr<Photographer> photographer;
    std::vector<std::string> errors;
    Subscription logged;
};

}  // namespace hamletry
