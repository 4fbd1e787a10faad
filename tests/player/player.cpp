/*
 * Drives the engine by hand. Methods put input into `InputFeed` and then call `Step`, which runs
 * the frames in which the game reacts to it; those that edit tiles also run until the tile queue
 * is empty. A held camera is shared state: it stays from one call to the next and `Step` keeps it
 * in place. Presses become mouse buttons or fingers according to the device.
 */
#include "player/player.h"

#include <chrono>

#include "content/scenes/scenes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "persistence/loading_screen.h"
#include "persistence/save_load_system.h"
#include "player/photographer.h"
#include "world/editor/level_editor_component.h"
#include "world/input/device_manager.h"
#include "world/input/kestrone_inputs.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {

namespace {

// Until a scene has made a `DeviceManager`, input goes by mouse.
bool OnTouch() { return DeviceManager::Instance && DeviceManager::Instance->IsMobile(); }

// Two fingers stand for the right button.
int Fingers(Player::Button button) { return button == Player::Button::Left ? 1 : 2; }

MouseButton MouseButtonFor(Player::Button button) {
    return button == Player::Button::Left ? MouseButton::Left : MouseButton::Right;
}

void PutFingers(Vec2 point, Player::Button button) {
    for (int finger = 0; finger < Fingers(button); ++finger) InputFeed::PutFinger(finger, point + Vec2(60 * finger, 0));
}

}  // namespace

// The face gives half a tile along its own axis, and the two shifts fill the remaining axes in
// thirds. For the face `Up` and a shift of {1, -1} the offset is (1/3, 1/2, -1/3) of a tile from
// the voxel's position.
Vec3 Player::Spot::Point() const {
    Vec3 offset = Vec3(face) / 2.f;
    for (int axis = 0, used = 0; axis < 3; ++axis)
        if (face[axis] == 0) offset[axis] = static_cast<float>(shift[used++]) / 3;
    return LevelEditorComponent::VoxelPosition(voxel) + offset * LevelEditorComponent::TileSize;
}

Player::Player(std::optional<std::filesystem::path> dataFolder) {
    if (!dataFolder) dataFolder = temporaryFolder.emplace().path;
    Files::SetDataFolder(*dataFolder);
    Log::printFrom = Log::Level::Error;
    // Errors are collected and not thrown, so the caller has to look at `Errors()`. `logged` is
    // declared after `errors` and thus destroyed before it.
    logged = Log::OnLineEvent.Subscribe([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    // These settings are global, so they are set anew here and a run does not take over what an
    // earlier player left.
    Random = RandomStream(1);
    DeviceManager::BuildDevice = DeviceManager::Device::PC;
    Screen::size = {1280, 720};
    Localization::Select(0);
    InputFeed::Reset();
    RegisterScenes();
}

Player::~Player() {
    try {
        // Closing the scene here, before the members are destroyed, lets the temporary folder and
        // the log subscription outlast it.
        Scene::Close();
    } catch (const std::bad_alloc&) {
        // What ran out has been told of already, and the process is about to end.
    }
}

void Player::OpenMainMenu() {
    Scene::Load(0);
    Engine::ChangeScene();
    Step();
}

void Player::OpenNewTown() {
    BeginLoading("");
    // Runs 12 frames but, unlike `Load`, does not wait for loading to end.
    Wait(0.2f);
}

void Player::Save(const std::string& name) { std::ignore = SaveLoadSystem::Instance->Save(name); }

void Player::BeginLoading(const std::string& name) {
    // After a refusal the present scene stays open.
    if (!SaveLoadSystem::PrepareToOpen(name)) return;
    Scene::Load(1);
    Engine::ChangeScene();
}

bool Player::IsLoading() const { return SaveLoadSystem::Instance && SaveLoadSystem::Instance->isLoading; }

void Player::Load(const std::string& name) {
    // A town that does not fit in memory sends the game back to the menu, at the end of a frame.
    bool toMenu = false;
    // Subscribed before loading begins, so that a refusal at any point of it is noticed; the
    // subscription ends with this call, as does the flag it writes to.
    const Subscription refused = SaveLoadSystem::OnLoadRefused_Event.Subscribe(
        [&](const std::string&, SaveFiles::Refusal refusal) { toMenu = refusal == SaveFiles::Refusal::OutOfMemory; });
    BeginLoading(name);
    while (IsLoading()) Step();
    if (toMenu) Step();
    while (LoadingScreen::Instance && LoadingScreen::Instance->loadingScreenObj->IsActive()) Step();
}

Photographer& Player::GetPhotographer() {
    if (!photographer) photographer = std::make_unique<Photographer>();
    return *photographer;
}

void Player::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The game may move the camera within a frame. The pose is therefore set before each frame
        // and once more after the last, so that callers find the camera where they put it.
        PoseCamera();
        const auto start = std::chrono::steady_clock::now();
        Engine::Step(1.f / 60);
        // Taken before the event is raised, so the listeners' work does not count as frame time.
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        frameTimes = {frameTimes.count + 1, frameTimes.totalMs + took.count(),
                      std::max(frameTimes.worstMs, took.count())};
        OnSteppedEvent.Raise();
    }
    PoseCamera();
}

// Rounds to whole frames: 0.15 s gives 9, and less than half a frame gives none.
void Player::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

// Returns at once in a scene without a tile placement system.
void Player::RunUntilQueueIsEmpty() {
    while (TilePlacementSystem::Instance && !TilePlacementSystem::Instance->IsIdle()) Step();
}

void Player::HoldCamera(Vec3 position, Vec3 target) {
    // The rest pose is stored on the first hold alone, or a second hold would store the held pose
    // as the one to return to. When the camera has gone with its scene the reference is empty, and
    // the new main camera is taken.
    if (!heldCamera) {
        heldCamera = Ref<Camera>(Camera::Main())->Owner();
        cameraRest = {heldCamera->LocalPosition(), heldCamera->LocalRotation()};
    }
    heldPose = {position, LookRotation(target - position)};
    PoseCamera();
}

void Player::ReleaseCamera() {
    if (heldCamera) heldCamera->SetLocalPosition(cameraRest.position).SetLocalRotation(cameraRest.rotation);
    heldCamera = nullptr;
}

void Player::PoseCamera() const {
    if (heldCamera) heldCamera->SetPosition(heldPose->position).SetRotation(heldPose->rotation);
}

void Player::PointAt(Vec3 point, Vec3 from) {
    HoldCamera(from, point);
    // The camera looks straight at the point, so the middle of its picture lies on it.
    InputFeed::MoveMouseTo(Camera::Main()->PixelRect().Center());
    Wait(0.15f);
}

void Player::RestPointer() {
    InputFeed::MoveMouseTo(Vec2(0, 1e5f));
    Wait(0.15f);
}

void Player::Press(Button button) {
    if (OnTouch()) return PutFingers(Input::PointerPosition(), button);
    InputFeed::Press(MouseButtonFor(button));
}

void Player::MovePressed(Vec2 point, Button button) {
    InputFeed::MoveMouseTo(point);
    if (OnTouch()) PutFingers(point, button);
}

void Player::Release(Button button) {
    if (!OnTouch()) return InputFeed::Release(MouseButtonFor(button));
    for (int finger = 0; finger < Fingers(button); ++finger) InputFeed::LiftFinger(finger);
}

void Player::Click(Button button) {
    Press(button);
    Step(OnTouch() ? 3 : 1);
    Release(button);
    Step(2);
}

void Player::Click(const Spot& spot, Button button) {
    PointAt(spot);
    Click(button);
    RunUntilQueueIsEmpty();
}

// Pointer positions count upwards from the bottom: at a height of 720, pixel (0, 0) becomes (0.5,
// 719.5).
Vec2 Player::ScreenPixel(Vec2 pixel) { return {pixel.x + 0.5f, static_cast<float>(Screen::size.y) - pixel.y - 0.5f}; }

// The reverse of `ScreenPixel`: (0.5, 719.5) on the screen gives pixel (0, 0) again.
Vec2 Player::PixelOf(Vec3 point) {
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(point);
    return glm::floor(Vec2(onScreen.x, static_cast<float>(Screen::size.y) - onScreen.y));
}

void Player::Tap(Vec2 point, Button button) {
    InputFeed::MoveMouseTo(point);
    Wait(0.15f);
    Click(button);
    RunUntilQueueIsEmpty();
}

void Player::Stroke(Vec2 from, Vec2 to, float seconds, Button button) {
    InputFeed::MoveMouseTo(from);
    Step();
    Press(button);
    // A tool that does not paint never starts a stroke, and the press becomes a late drag.
    for (int frame = 0; frame < 30 && !KestroneInputs::Instance->IsStroke(); ++frame) Step();
    // At least one frame is needed to reach the end point, even for a stroke of 0 seconds. Half a
    // second gives 30 frames, and as the loop counts from 1, the last one lands exactly on `to`.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int frame = 1; frame <= frames; ++frame) {
        MovePressed(glm::mix(from, to, static_cast<float>(frame) / frames), button);
        Step();
    }
    Release(button);
    Step(2);
    RunUntilQueueIsEmpty();
}

void Player::SetBox(Int3 from, Int3 to, bool filled) {
    // The corners may come in any order: {3, 0, 5} and {1, 2, 5} give the box from {1, 0, 5} to
    // {3, 2, 5}, which is 9 voxels.
    const Int3 low = glm::max(glm::min(from, to), 0);
    const Int3 high = glm::min(glm::max(from, to), LevelEditorComponent::VoxelGridStatic->Dimensions());
    // Height is the outer loop, so a layer is finished before the one above it begins, for filling
    // and clearing alike.
    for (Int3 voxel = low; voxel.y <= high.y; ++voxel.y) {
        for (voxel.x = low.x; voxel.x <= high.x; ++voxel.x) {
            for (voxel.z = low.z; voxel.z <= high.z; ++voxel.z) {
                LevelEditorComponent::Instance->SetTileContents(voxel, filled);
                RunUntilQueueIsEmpty();
            }
        }
    }
}

}  // namespace hamletry
