#include "persistence/town_replay.h"

#include "addons/shared/held_growth.h"
#include "addons/vegetation/small_vegetation_addon_system.h"
#include "addons/walls/wall_decoration_system.h"
#include "characters/people/ai_manager.h"
#include "engine/core/log.h"
#include "engine/core/memory_reserve.h"
#include "persistence/loading_screen.h"
#include "persistence/record_checks.h"
#include "persistence/save_load_system.h"
#include "placement/props/small_prop_placement_system.h"
#include "world/placement/small_grid_placement_base.h"
#include "world/placement/voxel_grid_placement_base.h"
#include "world/tiles/marching_cubes_generator.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

constexpr Seconds BetweenStages{0.1f};
/// Until the navigation blocks of the last pieces have registered.
constexpr Seconds BeforeCharacters{3};
/// Blocks that are built at once are laid this many in a frame.
constexpr std::size_t BlocksPerFrame = 32;

BlockType TypeOf(const LargeGridData& block) {
    return VoxelGrid3By3::Instance->GetBlockDataByIndex(block.blockDataIndex);
}

}  // namespace

TownReplay::TownReplay(SaveLoadSystem& system, SaveData& record, SaveDataSerializable saved)
    : system(system),
      record(record),
      file(std::move(saved)),
      totalDataLoadCount(file.largeGridDataList.size() + file.smallGridDataList.size() + file.wallDataList.size() + 3) {
}

Routine TownReplay::Run() {
    UpdateLoadedDataCount(0);
    co_await LoadLargeGrid();
    system.OnLargeGridDataLoaded_Event.Raise();
    co_await BetweenStages;
    co_await LoadWalls();
    system.OnWallsDataLoaded_Event.Raise();
    co_await BetweenStages;
    co_await LoadSmallGrid();
    system.OnSmallGridDataLoaded_Event.Raise();
    co_await BetweenStages;
    co_await LoadProps();
    system.OnPlaceablePropsDataLoaded_Event.Raise();
    co_await BetweenStages;
    co_await LoadGrass();
    system.OnGrassDataLoaded_Event.Raise();
    co_await BeforeCharacters;
    co_await LoadCharacters();
    TellHowManyWereSkipped();
    record.OrderLike(file);
    system.OnCharacterDataLoaded_Event.Raise();
}

Routine TownReplay::LoadLargeGrid() {
    TilePlacementSystem& tiles = *TilePlacementSystem::Instance;
    const TileType playersChoice = tiles.SelectedTileType();
    // Tiles first: the columns that stand under a half-built overhang would remove a forest.
    std::vector<LargeGridData> blocks = file.largeGridDataList;
    std::ranges::stable_partition(blocks, [this](const auto& block) { return system.GeneratorOf(TypeOf(block)); });
    MarchingCubesGenerator::Hold corners;
    HeldGrowth growth;
    // The bar is seen once a frame, so it hears of the frame's blocks at once.
    std::size_t unreported = 0;
    for (const LargeGridData& block : blocks) {
        ++unreported;
        if (!Check(block, "block")) continue;
        if (const TileGeneratorBase* generator = system.GeneratorOf(TypeOf(block))) {
            tiles.SelectTileSystem(generator->tileType);
            LevelEditorComponent::Instance->SetTileContents(block.coords, true);
            Guarded([&] { tiles.OperateNow(); });
        } else {
            AddBlock(*system.PlacerOf(TypeOf(block)), block.coords);
        }
        // A tile that takes its time, such as a random building, has the frames it needs. Once memory has run out, the
        // town is given up at the next frame, and no more is built on the reserve meanwhile.
        if (tiles.IsIdle() && unreported < BlocksPerFrame && !MemoryReserve::WasSpent()) continue;
        UpdateLoadedDataCount(std::exchange(unreported, 0));
        do co_await NextFrame{};
        while (!tiles.IsIdle());
    }
    UpdateLoadedDataCount(unreported);
    Guarded([&] { corners.Release(); });
    Guarded([&] { growth.Release(); });
    Guarded(Grid3By3::UpdateAllSystems);
    tiles.SelectTileSystem(playersChoice);
}

Routine TownReplay::LoadWalls() {
    // The bar is told once a frame: a tween for each of many records that cannot be used would fill the memory.
    std::size_t unreported = 0;
    for (const WallData& wall : file.wallDataList) {
        ++unreported;
        if (!Check(wall, "door or window")) continue;
        UpdateLoadedDataCount(std::exchange(unreported, 0));
        WallDecorationSystem::currentDecorationType = wall.wallType;
        Guarded(
            [&] { WallDecorationSystem::PlacedWallsDictGlobal.at(wall.coords)->AddDecoration(wall.facingDirection); });
        co_await NextFrame{};
    }
    if (unreported > 0) UpdateLoadedDataCount(unreported);
}

Routine TownReplay::LoadSmallGrid() {
    GraphicsUpdates saved;
    for (const SmallGridData& slot : file.smallGridDataList) {
        if (!Check(slot, "slot")) continue;
        if (saved.Contains(slot.coords)) Replaced("slot");
        saved[slot.coords] = {slot.coords, slot.slotData};
        Grid3By3::AddData(slot.coords, slot.slotData);
    }
    UpdateLoadedDataCount(file.smallGridDataList.size());
    co_await NextFrame{};
    for (const auto& [slot, info] : saved)
        if (const auto* placer = system.PlacerOf(info.slotData)) placer->ClearLowPriorityNeighbors(slot);
    co_await NextFrame{};
    Guarded(Grid3By3::UpdateAllSystems);
    Guarded([&] { RestoreSlots(saved); });
    for (const auto& tool : system.errorCorrectionGraphicalUpdatesSystems) {
        Guarded([&] { tool->OnSlotsListUpdated_UpdateGraphics(saved); });
        co_await NextFrame{};
    }
}

// The tools take a whole town for one edit, and add links that the town never had. The file knows better.
void TownReplay::RestoreSlots(const GraphicsUpdates& saved) const {
    for (const SmallGridData& slot : record.Serializable().smallGridDataList)
        if (!saved.Contains(slot.coords)) Grid3By3::RemoveData(slot.coords);
    for (const auto& [slot, info] : saved) Grid3By3::AddData(slot, info.slotData);
    Grid3By3::SlotChangeInfoDict.Clear();
    Grid3By3::UpdateAllSystems();
}

Routine TownReplay::LoadProps() {
    for (const PlaceablePropData& prop : file.placeablePropDataList) {
        if (!Check(prop, "prop")) continue;
        Guarded([&] { PlaceProp(prop); });
        co_await NextFrame{};
    }
    UpdateLoadedDataCount();
}

void TownReplay::PlaceProp(const PlaceablePropData& prop) {
    SmallPropPlacementSystem& props = *SmallPropPlacementSystem::Instance;
    props.SetSelectedPropFromList(prop.index);
    // Turned directly, since the rotate button would also turn the player's next prop.
    SmallPropGraphicalPiece& piece = *props.SelectedProp();
    for (int turn = 0; turn < LevelEditorComponent::GetNormalizedRotation(prop.yRotation) / 90; ++turn) piece.Rotate();
    record.AddPlaceablePropData(prop);
    props.PlaceSelectedProp(prop.position, prop.occupiedSlotsList, prop.yPositionOffset);
}

Routine TownReplay::LoadGrass() {
    for (const GrassData* grass : Lasting(file.grassDataList, "plant", &GrassData::coords)) {
        Guarded([&] {
            SmallVegetationAddonSystem::Instance->ReplaceRandomGrassWithSpecific(
                grass->index, grass->name, grass->coords, grass->position, grass->rotation, grass->scale);
        });
        record.AddGrassData(*grass);
    }
    co_await NextFrame{};
    UpdateLoadedDataCount();
}

Routine TownReplay::LoadCharacters() {
    for (const CharacterData* person : Lasting(file.characterDataList, "person", &CharacterData::initialCoords)) {
        Guarded([&] {
            AIManager::Instance->ReplacedRandomCharacterWithSpecific(person->index, person->initialCoords,
                                                                     person->position, person->rotation);
        });
        co_await NextFrame{};
    }
    UpdateLoadedDataCount();
}

// Each would replace the one before it at once.
template <class Record, class Place>
std::vector<const Record*> TownReplay::Lasting(const std::vector<Record>& records, const char* what,
                                               Place Record::*place) {
    std::vector<const Record*> usable;
    for (const Record& saved : records)
        if (Check(saved, what)) usable.push_back(&saved);
    OrderedMap<Place, std::size_t> last;
    for (std::size_t i = 0; i < usable.size(); ++i) last[usable[i]->*place] = i;
    std::vector<const Record*> lasting;
    for (std::size_t i = 0; i < usable.size(); ++i) {
        if (*last.Find(usable[i]->*place) == i)
            lasting.push_back(usable[i]);
        else
            Replaced(what);
    }
    return lasting;
}

// A tool may find the place unfit after all, as a forest does with nothing under it.
void TownReplay::AddBlock(VoxelGridPlacementBase& placer, Int3 voxel) {
    bool placed = false;
    const Subscription announced = placer.OnBlockPlaced_Event.Subscribe([&](Int3) { placed = true; });
    Guarded([&] { placer.AddBlock(voxel); });
    if (!placed) Skip("block");
}

template <class Record>
bool TownReplay::Check(const Record& saved, const char* what) {
    const bool usable = IsUsable(saved);
    if (!usable) Skip(what);
    return usable;
}

// The first of each kind is told of at once, and the rest in one line at the end: a damaged file may hold millions.
void TownReplay::Skip(const char* what) {
    if (++skipped[what] == 1) Log::Warning("A saved {} cannot be used, and is skipped.", what);
    ++leftOut;
}

void TownReplay::Replaced(const char* what) {
    if (++replaced[what] == 1)
        Log::Warning("A saved {} is given again for its place, and the earlier one is skipped.", what);
    ++leftOut;
}

void TownReplay::TellHowManyWereSkipped() const {
    for (const auto& [what, count] : skipped)
        if (count > 1)
            Log::Warning("In all, {} saved records of the kind \"{}\" cannot be used, and are skipped.", count, what);
    for (const auto& [what, count] : replaced)
        if (count > 1)
            Log::Warning(
                "In all, {} saved records of the kind \"{}\" are given again for their places, and the earlier "
                "ones are skipped.",
                count, what);
}

void TownReplay::UpdateLoadedDataCount(std::size_t steps) {
    currentLoadedData += steps;
    const double progress = static_cast<double>(currentLoadedData) / static_cast<double>(totalDataLoadCount);
    if (LoadingScreen::Instance) LoadingScreen::Instance->UpdateLoadingProgress(static_cast<float>(progress));
}

}  // namespace hamletry
