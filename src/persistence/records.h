/*
 * Defines the records that pass between a running town and its JSON files. A static `Fields` in
 * each record hands every key and its member to a callback: the writer prints them in that order,
 * and the reader looks up the member for a key it meets. Since `self` is deduced, the same
 * function serves const records being written and mutable ones being read. `SaveDataSerializable`
 * gathers the record lists of one town, and `SaveFilesData` is a file of its own with the town
 * names.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "addons/walls/decoration_type.h"
#include "engine/core/math.h"
#include "world/grids/slot_data.h"

/// What a save file holds (see docs/save-format.md). `Fields` names each record's keys in the order of the file.
namespace hamletry {

/// A base tile or a forest block.
struct LargeGridData {
    Int3 coords{0};
    int blockDataIndex = 0;

    // The reader wants every key listed here: a record that lacks one, or holds an unfit value
    // such as 1.5 for an int, is left out alone. Adding a field therefore drops the records of
    // files written without it.
    static void Fields(auto& self, auto&& field) {
        field("coords", self.coords);
        field("blockDataIndex", self.blockDataIndex);
    }
};

/// A slot of a kind that is saved.
struct SmallGridData {
    Int3 coords{0};
    SlotData slotData{};

    static void Fields(auto& self, auto&& field) {
        field("coords", self.coords);
        field("slotData", self.slotData);
    }
};

/// A door or a window.
struct WallData {
    Int3 coords{0}, facingDirection{0};
    // Stored as the enumerator's integer, so renumbering `DecorationType` changes what existing
    // files mean. Reading accepts any integer, even one that matches no enumerator.
    DecorationType wallType{};

    static void Fields(auto& self, auto&& field) {
        field("coords", self.coords);
        field("facingDirection", self.facingDirection);
        field("wallType", self.wallType);
    }
};

struct PlaceablePropData {
    Vec3 position{0};  ///< Before the lift.
    float yPositionOffset = 0;
    int yRotation = 0, index = 0;
    // One element that cannot be read whole spoils this list, and with it the whole prop.
    std::vector<Int3> occupiedSlotsList;

    static void Fields(auto& self, auto&& field) {
        field("position", self.position);
        field("yPositionOffset", self.yPositionOffset);
        field("yRotation", self.yRotation);
        field("index", self.index);
        field("occupiedSlotsList", self.occupiedSlotsList);
    }
};

struct GrassData {
    int index = 0;
    std::string name;
    Int3 coords{0};
    Vec3 position{0}, rotation{0}, scale{1};

    static void Fields(auto& self, auto&& field) {
        field("index", self.index);
        field("name", self.name);
        field("coords", self.coords);
        field("position", self.position);
        field("rotation", self.rotation);
        field("scale", self.scale);
    }
};

struct CharacterData {
    int index = 0;
    Vec4 initialCoords{0};  ///< The spawn key of its door.
    Vec3 position{0}, rotation{0};

    static void Fields(auto& self, auto&& field) {
        field("index", self.index);
        field("initialCoords", self.initialCoords);
        field("position", self.position);
        field("rotation", self.rotation);
    }
};

/// A whole town.
struct SaveDataSerializable {
    // `SaveData::Serializable` fills these members by position, so their order must match there.
    std::vector<LargeGridData> largeGridDataList;
    std::vector<SmallGridData> smallGridDataList;
    std::vector<WallData> wallDataList;
    std::vector<PlaceablePropData> placeablePropDataList;
    std::vector<GrassData> grassDataList;
    std::vector<CharacterData> characterDataList;

    static void Fields(auto& self, auto&& field) {
        field("largeGridDataList", self.largeGridDataList);
        field("smallGridDataList", self.smallGridDataList);
        field("wallDataList", self.wallDataList);
        field("placeablePropDataList", self.placeablePropDataList);
        field("grassDataList", self.grassDataList);
        field("characterDataList", self.characterDataList);
    }
};

/// The names of the saved towns.
struct SaveFilesData {
    std::vector<std::string> filesNamesList;

    /// Unless the name is listed already.
    void AddFileData(const std::string& name) {
        if (std::ranges::find(filesNamesList, name) == filesNamesList.end()) filesNamesList.push_back(name);
    }
    // Takes out every equal name, and does nothing when there is none.
    void RemoveFileData(const std::string& name) { std::erase(filesNamesList, name); }

    static void Fields(auto& self, auto&& field) { field("filesNamesList", self.filesNamesList); }
};

}  // namespace hamletry
