#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "engine/scene/component.h"
#include "persistence/save_data.h"
#include "persistence/save_files.h"
#include "world/grids/voxel_grid_slot_type_so.h"

namespace hamletry {

class SmallGridPlacementBase;
class TileGeneratorBase;
class VoxelGridPlacementBase;

/// A block type that a tool, not a tile generator, writes into the large grid.
struct LargeGridPlacerInfo {
    BlockType blockType = nullptr;
    Ref<VoxelGridPlacementBase> largeGridPlacement;
};

/// The tool that owns a saved slot kind.
struct SmallGridPlacerInfo {
    SlotData slotType{};
    Ref<SmallGridPlacementBase> smallGridPlacement;
};

/// Keeps the world record current and saves it. At the start of the scene it opens the town that the preferences name.
/// It is built after the town, whose grids must exist by then.
class SaveLoadSystem : public Component {
public:
    static inline Ref<SaveLoadSystem> Instance;
    static constexpr std::string_view SaveFilesRecordFileName = SaveFiles::SaveFilesRecordFileName;

    std::vector<Ref<TileGeneratorBase>> tileGeneratorsArray;
    std::vector<LargeGridPlacerInfo> largeGridPlacersArray;
    SlotKinds saveableSmallGridDataList;
    std::vector<SmallGridPlacerInfo> smallGridPlacersArray;
    /// Draw their loaded slots once more, when all neighbours have settled.
    std::vector<Ref<SmallGridPlacementBase>> errorCorrectionGraphicalUpdatesSystems;

    /// The end of each stage of loading, in their order, and of the whole.
    Event<> OnLargeGridDataLoaded_Event, OnWallsDataLoaded_Event, OnSmallGridDataLoaded_Event;
    Event<> OnPlaceablePropsDataLoaded_Event, OnGrassDataLoaded_Event, OnCharacterDataLoaded_Event;
    static inline Event<> OnDataLoaded_Event;
    /// The named town cannot be opened, for the reason given. Its file is left as it is, and the scene holds a new town
    /// without a name; after `OutOfMemory`, what was rebuilt of the town before memory ran out, which only closing the
    /// scene frees.
    static inline Event<const std::string&, SaveFiles::Refusal> OnLoadRefused_Event;
    /// The named town has been opened without the number of records of its file that could not be read or used. The
    /// file is left as it is until the town is saved.
    static inline Event<const std::string&, std::size_t> OnLoadedInPart_Event;

    /// Of the town that was loaded or last saved.
    std::string saveFileName;
    SaveFilesData savedFilesNamesData;
    /// Meanwhile the player cannot edit, and the town cannot be saved.
    bool isLoading = false;

    /// What the menu does before it asks for the town scene: names the town that the scene is to open, and takes the
    /// memory reserve at once, so that it covers the building of the scene as well. When not even the reserve fits,
    /// the town is refused for want of memory, nothing is named, and false is returned: the caller stays where it is.
    /// An empty name asks for a new town, which needs no reserve.
    static bool PrepareToOpen(const std::string& name);

    /// A result that tests true is the reason of the failure (see `SaveFiles`); the earlier file is then whole.
    [[nodiscard]] std::error_code Save(const std::string& fileName);
    static std::error_code DeleteSavedFile(const std::string& filename) { return SaveFiles::Delete(filename); }
    static SaveFilesData LoadFilesData() { return SaveFiles::List(); }
    const std::string& GetSaveFileName() const { return saveFileName; }
    /// What a save would hold now.
    SaveDataSerializable Records();

    bool IsSaveable(SlotData kind) const { return std::ranges::count(saveableSmallGridDataList, kind) > 0; }
    /// The first that is listed for the type or kind, or null.
    TileGeneratorBase* GeneratorOf(BlockType type) const;
    VoxelGridPlacementBase* PlacerOf(BlockType type) const;
    SmallGridPlacementBase* PlacerOf(SlotData kind) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    /// Gives the town up once memory has run out as it loads.
    void OnUpdate() override;
    void OnDestroy() override;

    void RecordBlocks(BlockType type, Event<Int3>& placed, Event<Int3>& removed);
    void Grid3By3Small_OnSlotDataChanged(Int3 slot, SlotData oldData, SlotData newData);
    void Load();
    void Refuse(SaveFiles::Refusal refusal);
    void GiveUpForMemory();
    void ReturnReserve();
    Routine LoadData(SaveDataSerializable file, std::size_t unreadable);
    void SetLoading(bool loading);

    SaveData saveData;
    /// From the start of a load until the first picture of the town, or its refusal.
    bool holdsReserve = false;
};

}  // namespace hamletry
