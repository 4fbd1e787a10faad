/*
 * Reads the state of the running town straight from the grids, the scene tree and the player, and
 * writes it as a single line of JSON. Small helpers each build one part, and Report and Summary
 * put the parts together under fixed keys in a fixed order. Nothing is cached, so two calls can
 * differ when the game has moved on between them. Summary leaves out the lists of cells, props and
 * people, and does not touch the frame count.
 */
#include "player/report.h"

#include <nlohmann/json.hpp>

#include "content/interface/theme.h"
#include "content/props/prop_catalogue.h"
#include "content/town/pieces.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "persistence/save_load_system.h"
#include "placement/props/small_prop_placement_system.h"
#include "player/people.h"
#include "player/photographer.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using Json = nlohmann::ordered_json;

// Gives a flat array of four, so a cell at (4, 0, 7) becomes [4, 0, 7, content].
Json Cell(Int3 at, Json content) { return Json::array({at.x, at.y, at.z, std::move(content)}); }

Json Tiles() {
    Json tiles = Json::array();
    for (const auto& [voxel, generator] : TilePlacementSystem::placedTilesDict)
        tiles.push_back(Cell(voxel, generator->tileType));
    return tiles;
}

Json Blocks() {
    Json blocks = Json::array();
    // Empty cells are left out here and in Slots, so the list grows with what is built and not
    // with the size of the grid.
    VoxelGrid3By3::GridDataArray.ForEach([&](Int3 voxel, BlockType type) {
        if (type != VoxelGrid3By3::EmptySlotType) blocks.push_back(Cell(voxel, type->name));
    });
    return blocks;
}

Json Slots() {
    Json slots = Json::array();
    Grid3By3::GridDataArray.ForEach([&](Int3 slot, SlotData kind) {
        if (kind != SlotData::Empty) slots.push_back(Cell(slot, kind));
    });
    return slots;
}

Json Props() {
    Json props = Json::array();
    for (const auto* prop : Scene::Root().GetAllInChildren<SmallPropGraphicalPiece>()) {
        // A prop that still follows the pointer is in the scene too, but is not part of the town.
        if (!SmallPropPlacementSystem::Instance->IsPlaced(prop)) continue;
        // The index is the prop's place in the catalogue, found by its object's name. A name that
        // is not listed gives the catalogue's size, one past the last valid index.
        const auto listed = std::ranges::find(PropCatalogue(), prop->Owner().name, &Template::Name);
        const Vec3 at = prop->Owner().Position();
        props.push_back({{"index", listed - PropCatalogue().begin()},
                         {"rotation", prop->GetCurrentRotation()},
                         {"position", {at.x, at.y, at.z}}});
    }
    return props;
}

Json Characters() {
    Json characters = Json::array();
    for (const CharacterNavigator* character : CharactersByKey()) {
        // The coordinates are rounded before they become integers, as plain conversion cuts off:
        // 2.9999 must give 3, not 2.
        const glm::ivec4 key = glm::round(character->MyInitialCoords);
        const Int3 slot = character->GetMyCoords();
        characters.push_back({{"index", character->myIndex},
                              {"key", {key.x, key.y, key.z, key.w}},
                              {"slot", {slot.x, slot.y, slot.z}},
                              {"climbing", character->IsClimbing()},
                              {"usingProp", character->IsUsingProp()}});
    }
    return characters;
}

Json Notices() {
    Json notices = Json::array();
    // Notices are told from other canvases by their sort order alone. Each visible one gives an
    // array of its visible texts, which is empty when no label is active.
    for (const Canvas* canvas : Scene::Root().GetAllInChildren<Canvas>()) {
        if (!canvas->Owner().IsActive() || canvas->SortOrder() != Theme::NoticeLayer) continue;
        Json words = Json::array();
        for (const Label* label : canvas->Owner().GetAllInChildren<Label>())
            if (label->Owner().IsActive()) words.push_back(label->text.Resolve());
        notices.push_back(std::move(words));
    }
    return notices;
}

Json Frames(Player::FrameTimes times) {
    // The divisor is at least 1, so a count of zero does not divide by zero. With 4 frames that
    // took 48 ms in all, the mean is 12.
    return {{"count", times.count}, {"meanMs", times.totalMs / std::max(times.count, 1)}, {"worstMs", times.worstMs}};
}

Json Draw(Player& player) {
    // Before the first drawing the same three keys are written with zeros, so a reader finds them
    // in either case.
    if (!player.HasDrawn()) return {{"calls", 0}, {"triangles", 0}, {"ms", 0.0}};
    const Photographer& last = player.GetPhotographer();
    return {{"calls", last.statistics.calls}, {"triangles", last.statistics.triangles}, {"ms", last.milliseconds}};
}

int CountErrorPiecesBelow(const Object& object) {
    // The comparison counts as 1 or 0 for the object itself. The search also goes on below an
    // error piece, so one that holds another counts as 2.
    int count = object.name == ErrorPieceName;
    for (const Object* child : object.Children()) count += CountErrorPiecesBelow(*child);
    return count;
}

}  // namespace

int CountErrorPieces() { return CountErrorPiecesBelow(Scene::Root()); }

std::string Report(Player& player) {
    Json report;
    report["tiles"] = Tiles();
    report["blocks"] = Blocks();
    report["slots"] = Slots();
    report["props"] = Props();
    report["characters"] = Characters();
    report["objects"] = Scene::ObjectCount();
    report["errorPieces"] = CountErrorPieces();
    report["errors"] = player.Errors();
    report["loading"] = player.IsLoading();
    report["scene"] = Scene::Index();
    report["notices"] = Notices();
    // Taking the times restarts the count, so a second report covers just the frames since this
    // one.
    report["frames"] = Frames(player.TakeFrameTimes());
    report["draw"] = Draw(player);
    // An indent of -1 keeps everything on one line. Bytes that are not valid UTF-8, say in a text
    // on the screen, are replaced, where the default handler would throw and lose the whole
    // report.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Summary(Player& player) {
    Json summary;
    summary["scene"] = Scene::Index();
    // The save system may not exist yet, and the summary must still be written then.
    summary["town"] = SaveLoadSystem::Instance ? SaveLoadSystem::Instance->saveFileName : "";
    summary["tiles"] = TilePlacementSystem::placedTilesDict.size();
    summary["loading"] = player.IsLoading();
    summary["errors"] = player.Errors();
    summary["notices"] = Notices();
    return summary.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hamletry
