/*
 * Feeds random input to a `Player` and checks the game as it goes. `Play` makes one input at a
 * time, looks for logged errors after it, and at intervals calls `Inspect`, which saves and loads
 * the town. `MakeOneInput` weighs building against menus, keys and scene changes by the state the
 * game is in. Choices made here draw on `dice`, while `builder` has a seed of its own.
 */
#include "player/monkey.h"

#include "characters/people/ai_manager.h"
#include "engine/engine.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "player/buttons.h"
#include "player/people.h"
#include "player/report.h"
#include "player/round_trip.h"
#include "world/editor/level_editor_component.h"
#include "world/input/device_manager.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

constexpr int InputsBetweenInspections = 250;
// Both ends count, so the plot spans 7 by 4 by 7 voxels: a corner at 13 reaches to 19.
const Int3 Plot{6, 3, 6};

Int3 PickCorner(RandomStream& dice) { return {dice.Pick(std::array{0, 13, 25}), 0, dice.Pick(std::array{0, 13, 25})}; }

bool IsMobile() { return DeviceManager::BuildDevice == DeviceManager::Device::Mobile; }

template <class Button>
void Hold(Player& player, Button button, int frames) {
    InputFeed::Press(button);
    player.Step(frames);
    InputFeed::Release(button);
    player.Step(2);
}

}  // namespace

// Members are initialised in the order of the class: `dice` must come before `low`, which draws
// from it, and `builder` after both corners.
Monkey::Monkey(Player& player, std::uint64_t seed)
    : player(player), dice(seed), low(PickCorner(dice)), high(low + Plot), builder(player, seed + 1, low, high) {}

void Monkey::Play(int inputs) {
    for (int input = 1; input <= inputs; ++input) {
        try {
            MakeOneInput();
            // The player's error list is not emptied, so a line logged before `Play` ends the run
            // at input 1.
            if (!player.Errors().empty()) throw std::runtime_error(player.Errors().front());
            // The last input is inspected too, so a short run is also checked: 600 inputs give
            // inspections after 250, 500 and 600.
            if (input % InputsBetweenInspections == 0 || input == inputs) Inspect();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("after input {}: {}", input, error.what()));
        }
    }
    // A random press can ask the game to quit; the request must not outlast the run.
    Engine::quitRequested = false;
}

void Monkey::MakeOneInput() {
    // One roll serves the first test and the bands at the end, which are cumulative: 0.6 falls
    // through to `Drag`. The tests in between draw afresh, and their order decides the odds. Where
    // building is possible, 0.6 * 0.04, or 2.4%, of the inputs that get that far flood the queue.
    const float roll = dice.Value();
    if (roll < 0.002f) return ChangeScene();
    if (CanBuild() && dice.Chance(0.6f)) return dice.Chance(0.04f) ? FloodTheQueue() : Build();
    if (player.IsLoading() && dice.Chance(0.1f)) return WaitForLoading();
    // Left to chance, it would idle in the menus and start a new town before the last one has grown.
    if (Scene::Index() != 1 && dice.Chance(0.2f)) return player.BeginLoading(RoundTripName);
    if (!CanBuild() && dice.Chance(0.15f)) return Hold(player, Key::Escape, 1);
    if (roll < 0.45f) return PressAWidget();
    if (roll < 0.55f) return PressAt(RandomPoint());
    if (roll < 0.7f) return Drag();
    if (roll < 0.85f) return TapAKey();
    UseTheGamepad();
}

// `Build` and `FloodTheQueue` use the town's instances without a check, so this must hold before
// either is called.
bool Monkey::CanBuild() const { return Scene::Index() == 1 && !player.IsLoading() && FindWidget("Menu"); }

// Looks at the bottom layer alone. Of its 49 cells, 6 * 6 / 2 = 18 must hold a tile.
bool Monkey::HasGround() const {
    int quays = 0;
    for (Int3 voxel = low; voxel.x <= high.x; ++voxel.x)
        for (voxel.z = low.z; voxel.z <= high.z; ++voxel.z) quays += TilePlacementSystem::TileExists(voxel);
    return quays >= Plot.x * Plot.z / 2;
}

void Monkey::Build() {
    if (!HasGround()) return builder.LayGround();
    const int people = static_cast<int>(CharactersByKey().size());
    // With nobody there the dice are not asked for a character, as the range would be empty.
    if (people == 0 || dice.Chance(0.95f)) return builder.Edit();
    builder.Steer(dice.Range(0, people));
}

// No frame runs between these edits, so they pile up in the queue, where `Player::SetBox` would
// wait after each.
void Monkey::FloodTheQueue() {
    const auto& generators = TilePlacementSystem::Instance->tileGeneratorsArray;
    const int lift = dice.Chance(0.2f) ? 12 : 0;
    // A small town tends to grow and one of 120 tiles or more to shrink, which keeps its size in
    // bounds.
    const float filling = TilePlacementSystem::TileCount() < 120 ? 0.6f : 0.2f;
    for (int edit = dice.Range(2, 12); edit > 0; --edit) {
        Int3 voxel = lift * Dir::Up;
        // The ranges reach past the plot on both sides; as the plot starts at height 0, an
        // unlifted voxel can lie below the grid.
        for (int axis = 0; axis < 3; ++axis) voxel[axis] += dice.Range(low[axis] - 1, high[axis] + 2);
        TilePlacementSystem::Instance->SelectTileSystem(dice.Pick(generators)->tileType);
        // Contents are drawn anew for each repeat, so one voxel may be filled and cleared again
        // before the queue gets to it.
        for (int again = dice.Range(1, 4); again > 0; --again)
            LevelEditorComponent::Instance->SetTileContents(voxel, dice.Chance(filling));
    }
}

void Monkey::PressAWidget() {
    // The centres are gathered before the press, since its frames may change the layout. The press
    // then goes by position through the input layer, not straight to the widget.
    std::vector<Vec2> widgets;
    for (const Layout::Element& element : Canvas::ArrangeAll())
        if (element.rect->Owner().Get<Selectable>()) widgets.push_back(element.rect->ScreenRect().Center());
    if (!widgets.empty()) PressAt(dice.Pick(widgets));
}

void Monkey::PressAt(Vec2 point) {
    InputFeed::MoveMouseTo(point);
    player.Step();
    player.Click(dice.Chance(0.9f) ? Player::Button::Left : Player::Button::Right);
    player.Step(dice.Range(0, 12));
}

void Monkey::Drag() {
    // A held camera is put back at every step, which would undo what the drag does to it.
    player.ReleaseCamera();
    const auto button = static_cast<MouseButton>(dice.Range(0, 3));
    const int fingers = IsMobile() ? dice.Range(1, 4) : 0;
    Vec2 point = RandomPoint();
    for (int leg = dice.Range(2, 6); leg > 0; --leg) {
        // Finger 0 stays on the point and the others spread by a new random amount on each leg, so
        // their distances change as in a pinch.
        for (int finger = 0; finger < fingers; ++finger)
            InputFeed::PutFinger(finger, point + dice.Range(0.f, 90.f) * finger);
        if (fingers == 0) {
            InputFeed::MoveMouseTo(point);
            InputFeed::Press(button);
        }
        player.Step(dice.Chance(0.3f) ? 20 : 2);
        // Goes a fifth of the way to a new target: from x = 100 towards 600 it reaches 200.
        point += (RandomPoint() - point) * 0.2f;
    }
    for (int finger = 0; finger < fingers; ++finger) InputFeed::LiftFinger(finger);
    if (fingers == 0) InputFeed::Release(button);
    InputFeed::TurnWheel(static_cast<float>(dice.Range(-4, 5)));
    player.Step(2);
}

void Monkey::TapAKey() {
    using enum Key;
    const Key keys[] = {Escape, Return, Backspace, Tab, W, A, S, D, Q, E, UpArrow, DownArrow, LeftArrow, RightArrow};
    const char* const texts[] = {"a", "Ж", "/", "..", " ", "\"", "{}", "😀"};
    InputFeed::Type(dice.Pick(texts));
    Hold(player, dice.Pick(keys), dice.Range(1, 8));
}

void Monkey::UseTheGamepad() {
    const auto axis = static_cast<PadAxis>(dice.Range(0, static_cast<int>(PadAxis::RightTrigger) + 1));
    const auto button = static_cast<PadButton>(dice.Range(0, static_cast<int>(PadButton::Right) + 1));
    InputFeed::Tilt(axis, dice.Chance(0.5f) ? 0 : dice.Range(-1.f, 1.f));
    Hold(player, button, dice.Range(1, 8));
    // A tilt left in place would go on acting during later inputs.
    InputFeed::Tilt(axis, 0);
    player.Step();
}

// The second draw splits the remaining 70%: 56% of calls load the round trip's town and 14% pass
// the empty name.
void Monkey::ChangeScene() {
    if (dice.Chance(0.3f)) return player.OpenMainMenu();
    player.BeginLoading(dice.Chance(0.8f) ? RoundTripName : "");
}

void Monkey::WaitForLoading() {
    for (int frame = 0; player.IsLoading(); ++frame) {
        // At 60 frames a second this allows nearly 28 minutes of game time.
        if (frame > 100'000) throw std::runtime_error("loading does not end");
        player.Step();
    }
}

void Monkey::Inspect() {
    // Without a town, or with hardly any ground, there would be little to compare, so a saved one
    // is loaded first. The wait below also covers a load that a random input began.
    if (Scene::Index() != 1 || !HasGround()) player.BeginLoading(RoundTripName);
    WaitForLoading();
    player.Wait(0.5f);
    if (CountErrorPieces() > 0) throw std::runtime_error("an error piece shows");
    // A loaded town always has its people.
    AIManager::Instance->CanSpawnCharacters(true);
    const std::string differences = SaveAndLoad(player);
    if (!differences.empty()) throw std::runtime_error("the town changed on loading:\n" + differences);
}

Vec2 Monkey::RandomPoint() { return Vec2{dice.Value(), dice.Value()} * Vec2(Screen::size); }

}  // namespace hamletry
