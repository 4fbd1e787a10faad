#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "persistence/records.h"

namespace hamletry {

/// The world record: what the town's file would hold now. Records stay in the order in which they were added, except
/// that those of one place stay together. An edit costs the same however large the town is.
class SaveData {
public:
    /// Adding never looks for duplicates; removing takes every record of the place.
    void AddLargeGridData(Int3 coords, int blockDataIndex) { largeGridDataList.Add({coords, blockDataIndex}); }
    /// Of that type only: a forest may already grow where a building is still announcing its removal.
    void RemoveLargeGridData(Int3 coords, int blockDataIndex);
    void AddSmallGridData(Int3 coords, SlotData slotData) { smallGridDataList.Add({coords, slotData}); }
    void RemoveSmallGridData(Int3 coords) { smallGridDataList.RemoveAt({coords}); }
    /// Doors and windows only.
    void AddWallData(Int3 coords, Int3 facingDirection, DecorationType wallType);
    void RemoveWallData(Int3 coords, Int3 facingDirection) { wallDataList.RemoveAt({coords, facingDirection}); }
    void AddPlaceablePropData(const PlaceablePropData& prop) { placeablePropDataList.Add(prop); }
    /// The position includes the lift.
    void RemovePlaceablePropData(Vec3 position) { placeablePropDataList.RemoveAt({position}); }
    /// A slot has one plant: a new one takes the place of the old.
    void AddGrassData(const GrassData& grass);
    void RemoveGrassData(Int3 coords) { grassDataList.RemoveAt({.coords = coords}); }
    void SetCharacterData(std::vector<CharacterData> characters) { charactersDataList = std::move(characters); }

    SaveDataSerializable Serializable() const;
    /// Moves the records of the places that a file names to the front, in the file's order.
    void OrderLike(const SaveDataSerializable& file);

private:
    static Vec4 PlaceOf(const auto& record) { return {record.coords, 0}; }
    static Vec4 PlaceOf(const WallData& wall);
    static Vec4 PlaceOf(const PlaceablePropData& prop);

    template <class Record>
    struct RecordList {
        OrderedMap<Vec4, std::vector<Record>> byPlace;

        void Add(const Record& record) { byPlace[PlaceOf(record)].push_back(record); }
        void RemoveAt(const Record& place) { byPlace.Remove(PlaceOf(place)); }
        std::vector<Record> All() const;
        void OrderLike(const std::vector<Record>& order);
    };

    RecordList<LargeGridData> largeGridDataList;
    RecordList<SmallGridData> smallGridDataList;
    RecordList<WallData> wallDataList;
    RecordList<PlaceablePropData> placeablePropDataList;
    RecordList<GrassData> grassDataList;
    std::vector<CharacterData> charactersDataList;
};

}  // namespace hamletry
