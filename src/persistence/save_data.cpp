/*
 * Groups the town's records under a `Vec4` key that `PlaceOf` derives from where each stands, so
 * an edit touches one place only. `Serializable` flattens the groups into the lists that a file
 * holds. `OrderLike` rearranges the groups to follow a file, without adding or dropping records.
 */
#include "persistence/save_data.h"

namespace hamletry {

// In floats, since a file may give any direction.
Vec4 SaveData::PlaceOf(const WallData& wall) {
    const Vec3 side = wall.facingDirection;
    // Keeps the four sides of a cell apart: x gives 1 or -1, z gives 2 or -2.
    return {wall.coords, side.x + 2 * side.z};
}

// Rounded, so that a position still matches after the last bit of a float has changed.
Vec4 SaveData::PlaceOf(const PlaceablePropData& prop) {
    // Height 1 with lift 0.5 gives 1536, as does the lifted height 1.5 that a removal passes.
    return {glm::round((prop.position + prop.yPositionOffset * Axis::Up) * 1024.f), 0};
}

template <class Record>
std::vector<Record> SaveData::RecordList<Record>::All() const {
    std::vector<Record> all;
    for (const auto& [place, records] : byPlace) all.insert(all.end(), records.begin(), records.end());
    return all;
}

template <class Record>
void SaveData::RecordList<Record>::OrderLike(const std::vector<Record>& order) {
    OrderedMap<Vec4, std::vector<Record>> ordered;
    // Places held as A, B, C and a file naming C, D, A end as C, A, B.
    for (const Record& record : order)
        if (byPlace.Contains(PlaceOf(record))) ordered[PlaceOf(record)];
    for (const auto& [place, records] : byPlace) ordered[place] = std::move(records);
    byPlace = std::move(ordered);
}

void SaveData::RemoveLargeGridData(Int3 coords, int blockDataIndex) {
    // The lookup creates an empty list where the place had none; the last line clears that too.
    auto& records = largeGridDataList.byPlace[PlaceOf(LargeGridData{coords})];
    std::erase_if(records, [=](const LargeGridData& block) { return block.blockDataIndex == blockDataIndex; });
    if (records.empty()) largeGridDataList.RemoveAt({coords});
}

void SaveData::AddWallData(Int3 coords, Int3 facingDirection, DecorationType wallType) {
    if (wallType == DecorationType::Door || wallType == DecorationType::Window)
        wallDataList.Add({coords, facingDirection, wallType});
}

void SaveData::AddGrassData(const GrassData& grass) { grassDataList.byPlace[PlaceOf(grass)] = {grass}; }

SaveDataSerializable SaveData::Serializable() const {
    return {largeGridDataList.All(),     smallGridDataList.All(), wallDataList.All(),
            placeablePropDataList.All(), grassDataList.All(),     charactersDataList};
}

// Characters are left out, being one list that is replaced whole.
void SaveData::OrderLike(const SaveDataSerializable& file) {
    largeGridDataList.OrderLike(file.largeGridDataList);
    smallGridDataList.OrderLike(file.smallGridDataList);
    wallDataList.OrderLike(file.wallDataList);
    placeablePropDataList.OrderLike(file.placeablePropDataList);
    grassDataList.OrderLike(file.grassDataList);
}

}  // namespace hamletry
