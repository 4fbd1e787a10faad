/*
 * Plays a text of commands line by line. PlayScenario splits the text and numbers the lines,
 * PlayLine looks up the first word in the table of commands, and the command found takes its
 * arguments from the same Words object. Commands read strictly from left to right, and a word left
 * over is an error. Whatever a command throws as a standard exception leaves here with its line
 * number, while the effects of earlier lines remain.
 */
#include "player/scenario.h"

#include <map>

#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/input/input_feed.h"
#include "engine/ui/ui_rect.h"
#include "player/buttons.h"
#include "player/markers.h"
#include "player/monkey.h"
#include "player/output.h"
#include "player/people.h"
#include "player/photographer.h"
#include "player/report.h"
#include "player/words.h"
#include "world/editor/level_editor_component.h"
#include "world/input/device_manager.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

// Replaces the game's shared random stream. RandomBuilder draws from a stream of its own, which
// this does not reset.
void Seed(Player&, Words& words) { Random = RandomStream(words.Integer()); }

void Device(Player&, Words& words) {
    using enum DeviceManager::Device;
    DeviceManager::BuildDevice = words.OneOf<DeviceManager::Device>({{"pc", PC}, {"mobile", Mobile}});
}

Player::Spot ReadSpot(Words& words) {
    Player::Spot spot{words.Voxel(), words.Direction()};
    // The shift is optional, but takes both numbers: after a first one, a missing second throws.
    if (!words.AtEnd()) spot.shift = Int2{words.Integer(), words.Integer()};
    // Clamping changes just the values out of range: (2, 0) becomes (1, 0), differs from what was
    // read and is refused.
    if (glm::clamp(spot.shift, -1, 1) != spot.shift) throw std::invalid_argument("a shift is -1, 0 or 1");
    return spot;
}

/// A pixel of the screen, from its top left corner.
Vec2 ReadPixel(Words& words) {
    const float x = words.Number();
    return Player::ScreenPixel({x, words.Number()});
}

void Stroke(Player& player, Words& words) {
    const Vec2 from = ReadPixel(words), to = ReadPixel(words);
    const float seconds = words.Number();
    if (seconds < 0) throw std::invalid_argument("a stroke cannot take less than no time");
    // With no word after the time the left button is used. The one word accepted here is "right";
    // even "left" throws.
    const auto button =
        words.AtEnd() ? Player::Button::Left : words.OneOf<Player::Button>({{"right", Player::Button::Right}});
    player.Stroke(from, to, seconds, button);
}

void SetBox(Player& player, Words& words, bool filled) {
    // Read in its own statement, because both corners come from one stream and the order in which
    // function arguments are evaluated is not fixed. Read inside the call, the corners could be
    // swapped.
    const Int3 from = words.Voxel();
    player.SetBox(from, words.Voxel(), filled);
}

/// A voxel may follow, to look at in place of the town's centre.
void View(Player& player, Words& words) {
    const float yaw = words.Number(), pitch = words.Number(), distance = words.Number();
    // Without tiles there are no bounds to centre on, so the middle of the grid's floor is used. A
    // grid of 20 by 10 by 20 with tiles of size 3 gives (30, 0, 30).
    Vec3 target = TilePlacementSystem::TileCount() == 0
                      ? Vec3(LevelEditorComponent::VoxelGridStatic->Dimensions() * Int3(1, 0, 1)) *
                            LevelEditorComponent::TileSize / 2.f
                      : TilePlacementSystem::TileBounds().Center() + LevelEditorComponent::TileSize / 2.f;
    if (!words.AtEnd()) target = LevelEditorComponent::VoxelPosition(words.Voxel());
    // The camera stands the given distance behind the target, against the direction it looks in.
    // The command names yaw before pitch, while Euler takes pitch first.
    player.HoldCamera(target - Euler({pitch, yaw, 0}) * Axis::Forward * distance, target);
    player.RestPointer();
}

void PressWidget(Player& player, Words& words) {
    // The rest of the line is one name, so a widget's name may contain spaces.
    Press(words.Rest());
    player.Wait(1.1f);
}

void PointAtWidget(Player& player, Words& words) {
    InputFeed::MoveMouseTo(Widget(words.Rest()).Get<UIRect>()->ScreenRect().Center());
    player.Wait(0.3f);
}

// The JSON ends without a line break, so one is added.
void WriteReport(Player& player, Words& words) { WriteOutput(words.Rest(), Report(player) + "\n"); }
void WriteSummary(Player& player, Words& words) { WriteOutput(words.Rest(), Summary(player) + "\n"); }

// The entries are plain function pointers, which is why the lambdas capture nothing. A command
// that needs state has to reach it through the player or through statics.
const std::map<std::string, void (*)(Player&, Words&)> Commands{
    {"seed", Seed},
    {"device", Device},
    {"new", [](Player& player, Words&) { player.OpenNewTown(); }},
    {"menu", [](Player& player, Words&) { player.OpenMainMenu(); }},
    {"save", SaveTown},
    {"load", [](Player& player, Words& words) { player.Load(words.Rest()); }},
    {"tool", ChooseTool},
    {"mode", ChooseMode},
    {"rotate", RotateProp},
    {"click", [](Player& player, Words& words) { player.Click(ReadSpot(words)); }},
    {"rightclick", [](Player& player, Words& words) { player.Click(ReadSpot(words), Player::Button::Right); }},
    {"tap", [](Player& player, Words& words) { player.Tap(ReadPixel(words)); }},
    {"rtap", [](Player& player, Words& words) { player.Tap(ReadPixel(words), Player::Button::Right); }},
    {"stroke", Stroke},
    {"hover", [](Player& player, Words& words) { player.PointAt(ReadSpot(words)); }},
    {"pointer",
     [](Player& player, Words& words) {
         InputFeed::MoveMouseTo(ReadPixel(words));
         player.Wait(0.3f);
     }},
    {"marker", ClickMarker},
    {"fill", [](Player& player, Words& words) { SetBox(player, words, true); }},
    {"clear", [](Player& player, Words& words) { SetBox(player, words, false); }},
    {"pick", [](Player& player, Words& words) { PickCharacter(player, words.Integer()); }},
    {"wait", [](Player& player, Words& words) { player.Wait(words.Number()); }},
    {"day", ShowDay},
    {"night", ShowNight},
    {"press", PressWidget},
    {"point", PointAtWidget},
    {"screen",
     [](Player&, Words& words) {
         // Braces evaluate from left to right, so the width is read before the height.
         Screen::size = Int2{words.Integer(), words.Integer()};
     }},
    {"view", View},
    {"screenshot", [](Player& player, Words& words) { player.GetPhotographer().SaveScreenshot(words.Rest()); }},
    {"report", WriteReport},
    {"summary", WriteSummary},
    {"monkey", [](Player& player, Words& words) { Monkey(player, words.Integer()).Play(words.Integer()); }},
};

void PlayLine(Player& player, const std::string& line) {
    Words words(line);
    // Blank lines and lines that hold just a comment end here, as Words cuts the line off at "#".
    if (words.AtEnd()) return;
    const std::string name = words.Word();
    const auto command = Commands.find(name);
    if (command == Commands.end()) throw Words::Unexpected(name);
    command->second(player, words);
    // Checked after the command has run, so "wait 1 2" first waits a second and then throws over
    // the "2".
    if (!words.AtEnd()) throw Words::Unexpected(words.Word());
}

}  // namespace

void PlayScenario(Player& player, const std::string& text) {
    std::istringstream lines(text);
    int number = 1;
    // The number goes up for blank lines too, so it matches the line in the text.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            PlayLine(player, line);
        } catch (const std::bad_alloc&) {
            // This handler must stand before the general one, which would catch std::bad_alloc as
            // well, being its base class.
            throw std::runtime_error(fmt::format("line {}: there is not enough memory", number));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

void PlayScenarioFile(Player& player, const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    // Thrown before a command is played, and without a line number.
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    PlayScenario(player, *text);
}

}  // namespace hamletry
