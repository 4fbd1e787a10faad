/*
 * Keeps a record of the town current through events of the grids and tools, saves it on request,
 * and rebuilds a saved town when the scene starts. The handlers connected in `OnEnable` and
 * `OnStart` write into `saveData`, and they also hear what a load builds. `Load` reads the file
 * and hands it to the routine `LoadData`, which replays it over many frames while `isLoading`
 * blocks `Save`. A memory reserve is held meanwhile; once it is found spent, `GiveUpForMemory`
 * ends the load, called from `OnUpdate` or from the routine itself.
 */
#include "persistence/save_load_system.h"

#include "addons/vegetation/small_vegetation_addon_system.h"
#include "addons/walls/decoration_wall_group.h"
#include "characters/people/ai_manager.h"
#include "characters/people/character_navigator.h"
#include "engine/core/log.h"
#include "engine/core/memory_reserve.h"
#include "engine/engine.h"
#include "persistence/loading_screen.h"
#include "persistence/town_replay.h"
#include "placement/props/small_prop_placement_system.h"
#include "state/prefs_manager.h"
#include "state/settings.h"
#include "world/input/kestrone_inputs.h"
#include "world/placement/small_grid_placement_base.h"
#include "world/placement/voxel_grid_placement_base.h"
#include "world/tiles/tile_generator_base.h"

namespace hamletry {
namespace {

/// Read from the living people, since one who is replaced is announced before the one who leaves.
std::vector<CharacterData> PeopleWithDoors() {
    // Without a manager the list is empty, and an entry without a person gives no record.
    std::vector<CharacterData> people;
    if (!AIManager::Instance) return people;
    for (const auto& [key, person] : AIManager::Instance->SpawnedCharactersDict)
        if (person)
            people.push_back({person->myIndex, key, person->lastCorrectPosition(), person->lastCorrectRotation()});
    // Sorted by x, then y, z and w, so the order of the records does not hang on that of the
    // dictionary: (1, 5, 0, 0) comes before (2, 0, 0, 0).
    std::ranges::sort(people, {}, [](const CharacterData& person) {
        const Vec4 key = person.initialCoords;
        return std::array{key.x, key.y, key.z, key.w};
    });
    return people;
}

}  // namespace

void SaveLoadSystem::OnCreate() {
    if (!Instance) Instance = this;
}

void SaveLoadSystem::OnEnable() {
    Listen(Grid3By3::OnSlotDataChanged_Event, &SaveLoadSystem::Grid3By3Small_OnSlotDataChanged);
    Listen(DecorationWallGroup::OnDecorationAdded_Event,
           [this](Int3 voxel, Int3 side, DecorationType type) { saveData.AddWallData(voxel, side, type); });
    Listen(DecorationWallGroup::OnDecorationRemoved_Event,
           [this](Int3 voxel, Int3 side) { saveData.RemoveWallData(voxel, side); });
    // The event's arguments initialise the record in the order they come, so the two orders must
    // agree. The same holds for grass below.
    Listen(SmallPropPlacementSystem::OnPropPlaced_EventWithData,
           [this](const auto&... fields) { saveData.AddPlaceablePropData({fields...}); });
    Listen(SmallPropPlacementSystem::OnPropRemoved_EventWithData,
           [this](Vec3 position, int) { saveData.RemovePlaceablePropData(position); });
    Listen(SmallVegetationAddonSystem::OnGrassAdded_EventWithData,
           [this](const auto&... fields) { saveData.AddGrassData({fields...}); });
    Listen(SmallVegetationAddonSystem::OnGrassRemoved_EventWithData,
           [this](Int3 slot) { saveData.RemoveGrassData(slot); });
}

void SaveLoadSystem::OnStart() {
    // Of several generators for one type only the first listed is connected, the same one that
    // `GeneratorOf` gives to a load. The placers below follow the same rule.
    for (const auto& generator : tileGeneratorsArray)
        if (GeneratorOf(generator->voxelGridSlotType) == generator.Get())
            RecordBlocks(generator->voxelGridSlotType, generator->OnTilePlacedEvent, generator->OnTileRemovedEvent);
    for (const auto& [type, placer] : largeGridPlacersArray)
        if (PlacerOf(type) == placer.Get())
            RecordBlocks(type, placer->OnBlockPlaced_Event, placer->OnBlockRemoved_Event);
    savedFilesNamesData = LoadFilesData();
    saveFileName = PrefsManager::GetString(PrefsManager::LoadFile_PrefName);
    // This comes last, since the blocks that a load lays enter `saveData` through the events
    // connected above.
    if (!saveFileName.empty()) Load();
}

void SaveLoadSystem::OnUpdate() {
    if (!holdsReserve || !MemoryReserve::WasSpent()) return;
    // The routine must stop before the refusal, or it could resume afterwards and go on building a
    // town that was given up.
    StopRoutines();
    GiveUpForMemory();
}

void SaveLoadSystem::OnDestroy() {
    // Sound and hurry are static settings that outlive this component, so a scene closed in the
    // middle of a load must set them back.
    if (isLoading) SetLoading(false);
    ReturnReserve();
}

bool SaveLoadSystem::PrepareToOpen(const std::string& name) {
    PrefsManager::SetString(PrefsManager::LoadFile_PrefName, name);
    if (name.empty() || MemoryReserve::Take()) return true;
    // The name is taken back, so that the next start of the scene does not try to open the refused
    // town.
    PrefsManager::SetString(PrefsManager::LoadFile_PrefName, "");
    Log::Warning("The town \"{}\" was not opened.", name);
    OnLoadRefused_Event.Raise(name, SaveFiles::Refusal::OutOfMemory);
    return false;
}

void SaveLoadSystem::RecordBlocks(BlockType type, Event<Int3>& placed, Event<Int3>& removed) {
    // The index is looked up once, when the events are connected, so the large grid must exist by
    // then.
    const int index = VoxelGrid3By3::Instance->GetIndexOfBlockType(type);
    placed.Connect(*this, [this, index](Int3 voxel) { saveData.AddLargeGridData(voxel, index); });
    removed.Connect(*this, [this, index](Int3 voxel) { saveData.RemoveLargeGridData(voxel, index); });
}

void SaveLoadSystem::Grid3By3Small_OnSlotDataChanged(Int3 slot, SlotData oldData, SlotData newData) {
    // When both kinds are saved ones, the old record must go first: the removal names only the
    // slot, and after the addition it would take the new record too.
    if (IsSaveable(oldData)) saveData.RemoveSmallGridData(slot);
    if (IsSaveable(newData)) saveData.AddSmallGridData(slot, newData);
}

TileGeneratorBase* SaveLoadSystem::GeneratorOf(BlockType type) const {
    for (const auto& generator : tileGeneratorsArray)
        if (generator->voxelGridSlotType == type) return generator.Get();
    return nullptr;
}

VoxelGridPlacementBase* SaveLoadSystem::PlacerOf(BlockType type) const {
    const auto found = std::ranges::find(largeGridPlacersArray, type, &LargeGridPlacerInfo::blockType);
    return found == largeGridPlacersArray.end() ? nullptr : found->largeGridPlacement.Get();
}

SmallGridPlacementBase* SaveLoadSystem::PlacerOf(SlotData kind) const {
    const auto found = std::ranges::find(smallGridPlacersArray, kind, &SmallGridPlacerInfo::slotType);
    return found == smallGridPlacersArray.end() ? nullptr : found->smallGridPlacement.Get();
}

SaveDataSerializable SaveLoadSystem::Records() {
    // No event here records people, so their list is made anew at each call.
    saveData.SetCharacterData(PeopleWithDoors());
    return saveData.Serializable();
}

std::error_code SaveLoadSystem::Save(const std::string& fileName) {
    // During a load the record holds only a part of the town, and saving it could replace the
    // whole file.
    if (isLoading) return make_error_code(std::errc::device_or_resource_busy);
    // On failure the name and the list of files stay as they were.
    if (const std::error_code error = SaveFiles::Save(fileName, Records())) return error;
    saveFileName = fileName;
    savedFilesNamesData = LoadFilesData();
    return {};
}

// The reserve is held from the building of the scene to the first picture of the town, and every step until then
// runs to its end. It was taken when the town was asked for, unless the town was named otherwise.
void SaveLoadSystem::Load() {
    // This reason stands if the reserve cannot be had and the file is never read.
    SaveFiles::Refusal refusal = SaveFiles::Refusal::OutOfMemory;
    std::optional<SaveFormat::Readable<SaveDataSerializable>> read;
    // Set even before `Take`, so that `ReturnReserve` also gives back a reserve that
    // `PrepareToOpen` took.
    holdsReserve = true;
    if (!MemoryReserve::WasSpent() && MemoryReserve::Take()) read = SaveFiles::Load(saveFileName, refusal);
    // Reading the file may itself use up the reserve. The records are then dropped, and memory is
    // given as the reason.
    if (read && MemoryReserve::WasSpent()) {
        read.reset();
        refusal = SaveFiles::Refusal::OutOfMemory;
    }
    if (read) {
        StartRoutine(LoadData(std::move(read->file), read->leftOut));
        return;
    }
    ReturnReserve();
    Refuse(refusal);
}

void SaveLoadSystem::ReturnReserve() {
    // The flag is cleared as it is read, so a second call returns nothing twice.
    if (std::exchange(holdsReserve, false)) MemoryReserve::Return();
}

void SaveLoadSystem::Refuse(SaveFiles::Refusal refusal) {
    // The name is cleared before the event, so listeners already find a town without a name; the
    // copy keeps it for them.
    const std::string refused = std::exchange(saveFileName, "");
    Log::Warning("The town \"{}\" was not opened.", refused);
    OnLoadRefused_Event.Raise(refused, refusal);
}

void SaveLoadSystem::GiveUpForMemory() {
    SetLoading(false);
    ReturnReserve();
    Refuse(SaveFiles::Refusal::OutOfMemory);
}

Routine SaveLoadSystem::LoadData(SaveDataSerializable file, std::size_t unreadable) {
    SetLoading(true);
    // The replay lives in the frame of this routine, and so lasts while `Run` is suspended.
    TownReplay replay(*this, saveData, std::move(file));
    co_await replay.Run();
    // Memory may have run out in the last step of the replay, after `OnUpdate` last looked.
    if (MemoryReserve::WasSpent()) co_return GiveUpForMemory();
    SetLoading(false);
    OnDataLoaded_Event.Raise();
    // Two entries that could not be read and three that the replay skipped are told as five; a sum
    // of zero raises nothing.
    if (const std::size_t leftOut = unreadable + replay.LeftOut()) OnLoadedInPart_Event.Raise(saveFileName, leftOut);
    // The first picture of the town is drawn once the loading screen has gone, and takes memory of its own.
    while (LoadingScreen::Instance && LoadingScreen::Instance->IsShown()) co_await NextFrame{};
    co_await NextFrame{};
    // The town has been announced as loaded by now, yet it can still be refused here.
    if (MemoryReserve::WasSpent()) co_return GiveUpForMemory();
    ReturnReserve();
}

void SaveLoadSystem::SetLoading(bool loading) {
    isLoading = loading;
    // What the player does while the town is hidden is not seen, also in the last stretch of the screen's bar.
    Engine::hurry = loading || (LoadingScreen::Instance && LoadingScreen::Instance->IsShown());
    // The replay works through the player's tools, whose sounds would otherwise be heard for the
    // pieces it lays.
    Settings::EnableSoundEffects = !loading;
    if (KestroneInputs::Instance) KestroneInputs::Instance->SetEnabled(!loading);
}

}  // namespace hamletry
