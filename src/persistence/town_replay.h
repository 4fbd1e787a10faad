#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/time/routine.h"
#include "persistence/save_data.h"
#include "world/grids/slot_batch.h"

namespace hamletry {

class SaveLoadSystem;
class VoxelGridPlacementBase;

/// Rebuilds a saved town in six stages, through the operations that the player's tools use. A stage ends when it has
/// walked its list, whatever its records did; one that cannot be used is skipped and logged. The world record follows
/// what is really built, so it matches the town afterwards however odd the file was.
class TownReplay {
public:
    TownReplay(SaveLoadSystem& system, SaveData& record, SaveDataSerializable file);

    /// The replay outlives the routine.
    Routine Run();
    /// The records that were skipped so far.
    std::size_t LeftOut() const { return leftOut; }

private:
    Routine LoadLargeGrid();
    Routine LoadWalls();
    Routine LoadSmallGrid();
    Routine LoadProps();
    Routine LoadGrass();
    Routine LoadCharacters();

    void RestoreSlots(const GraphicsUpdates& saved) const;
    void AddBlock(VoxelGridPlacementBase& placer, Int3 voxel);
    void PlaceProp(const PlaceablePropData& prop);
    void UpdateLoadedDataCount(std::size_t steps = 1);
    /// Whether the record can be used now; if not, it is counted and logged.
    template <class Record>
    bool Check(const Record& saved, const char* what);
    /// Counts and logs a record that cannot be used.
    void Skip(const char* what);
    /// Counts and logs a record that a later one for its place replaces.
    void Replaced(const char* what);
    /// Logs the number of records of each kind that were skipped, where there was more than one.
    void TellHowManyWereSkipped() const;
    /// The usable records, but of several for one place only the last, which would replace the others.
    template <class Record, class Place>
    std::vector<const Record*> Lasting(const std::vector<Record>& records, const char* what, Place Record::*place);

    SaveLoadSystem& system;
    SaveData& record;
    const SaveDataSerializable file;
    const std::size_t totalDataLoadCount;
    std::size_t currentLoadedData = 0;
    std::size_t leftOut = 0;
    /// By kind of record, in the order in which they were first met.
    OrderedMap<std::string_view, std::size_t> skipped, replaced;
};

}  // namespace hamletry
