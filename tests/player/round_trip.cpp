#include "player/round_trip.h"

#include <set>

#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "persistence/save_format.h"
#include "persistence/save_load_system.h"
#include "placement/props/small_prop_placement_system.h"
#include "world/grids/grid_3by3.h"
#include "world/lookup/graphical_piece.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using Lines = std::set<std::string>;

/// What stands in the scene, read without the save system's help. Columns, fences and roofs grow by themselves.
Lines WhatStands() {
    using enum SlotData;
    Lines lines;
    for (const auto& [voxel, generator] : TilePlacementSystem::placedTilesDict)
        lines.insert(fmt::format("{} {}", voxel, generator->voxelGridSlotType->name));
    Grid3By3::GridDataArray.ForEach([&](Int3 slot, SlotData kind) {
        static const SlotKinds placed{AnyRoad,           AnyLadder,  Bridge,     Mini_Bridge,
                                      Balcony,           Stairs,     SmallProps, Door_Decoration,
                                      Window_Decoration, Vegetation, LargeProp};
        if (kind != Empty && AnyAccepts(placed, kind)) lines.insert(fmt::format("{} {}", slot, NameOf(kind)));
    });
    // Trees are not saved, and are grown again as they were.
    for (const auto* piece : Scene::Root().GetAllInChildren<VoxelGridGraphicalPiece>()) {
        const Object* look = piece->graphicsParent.Get();
        if (!look || look->IsDoomed()) continue;
        const auto* renderer = look->GetInChildren<MeshRenderer>();
        lines.insert(fmt::format("{} {} looks {} {} {}", piece->Owner().Position(), piece->Owner().name,
                                 look->LocalScale(), look->YawAngle(),
                                 fmt::ptr(renderer ? renderer->GetMesh().get() : nullptr)));
    }
    for (const auto* prop : Scene::Root().GetAllInChildren<SmallPropGraphicalPiece>())
        if (SmallPropPlacementSystem::Instance->IsPlaced(prop))
            lines.insert(
                fmt::format("{} {} {}", prop->Owner().Position(), prop->Owner().name, prop->Owner().YawAngle()));
    return lines;
}

/// Every piece of the town's systems, by name and place. How a piece is turned may be drawn at random, and is not
/// saved; the people, and whatever marks the pointer, follows it (the prop about to be placed) or marks the steered
/// person, come and go.
void AddPiecesBelow(const Object& object, Lines& lines) {
    if (object.name == "Highlighter") return;
    if (const auto* prop = object.Get<SmallPropGraphicalPiece>();
        prop && !SmallPropPlacementSystem::Instance->IsPlaced(prop))
        return;
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->GetMesh())
        lines.insert(fmt::format("{} {}", object.name, glm::round(object.Position() * 100.f) / 100.f));
    for (const Object* child : object.Children()) AddPiecesBelow(*child, lines);
}

Lines WhatIsSeen() {
    Lines lines;
    static const std::set<std::string> passing{"People", "Steering", "Face marker"};
    for (const Object* system : Ref<Object>(Scene::Root().Find("Town"))->Children())
        if (!passing.contains(system->name)) AddPiecesBelow(*system, lines);
    return lines;
}

/// The records as text. People may have taken a step since they were loaded.
std::string RecordText() {
    SaveDataSerializable records = SaveLoadSystem::Instance->Records();
    for (CharacterData& person : records.characterDataList) person.position = person.rotation = Vec3(0);
    return SaveFormat::Write(records);
}

std::string OnlyIn(const Lines& some, const Lines& others, const char* verb) {
    std::string only;
    for (const std::string& line : some)
        if (!others.contains(line)) only += fmt::format("{} {}\n", line, verb);
    return only;
}

std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    const auto at = std::max<std::ptrdiff_t>(std::ranges::mismatch(a, b).in1 - a.begin() - 200, 0);
    return a.substr(at, 400) + "\nbecame\n" + b.substr(at, 400);
}

}  // namespace

std::string SaveAndLoad(Player& player, bool everyPiece) {
    player.RunUntilQueueIsEmpty();
    player.Wait(3);
    const Lines built = WhatStands(), seen = everyPiece ? WhatIsSeen() : Lines{};
    const std::string records = RecordText();
    player.Save(RoundTripName);
    player.Load(RoundTripName);
    const Lines loaded = WhatStands(), seenLoaded = everyPiece ? WhatIsSeen() : Lines{};
    return OnlyIn(built, loaded, "was lost") + OnlyIn(loaded, built, "appeared") +
           OnlyIn(seen, seenLoaded, "was no longer seen") + OnlyIn(seenLoaded, seen, "was seen anew") +
           FirstDifference(records, RecordText());
}

}  // namespace hamletry
