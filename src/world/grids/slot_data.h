#pragma once

#include <span>
#include <string>
#include <vector>

namespace hamletry {

/// What a slot of the sub-grid holds. The values are stored in save files. Negative ones are wildcards for patterns
/// and lists: `Ignore` accepts everything, and the others every kind that has their word in its name.
enum class SlotData {
    AnyLargeBuilding = -9,
    AnyRandomBuilding = -8,
    AnyRoad = -7,
    AnyLadder = -6,
    AnyBuildingOrStone = -5,
    AnyStone = -4,
    AnyDecoration = -3,
    AnyBuilding = -2,
    Ignore = -1,
    Empty = 0,
    Stone_Style1 = 1,
    LargeBuilding_Style1 = 101,
    LargeBuilding_Style2 = 102,
    RandomBuilding_Style1 = 201,
    RandomBuilding_Style2 = 202,
    Door_Decoration = 301,
    Window_Decoration = 401,
    Wall_Decoration = 501,
    Column = 601,
    Bridge = 701,
    Mini_Bridge = 710,
    Ladder_Forward = 801,
    Ladder_Back = 802,
    Ladder_Left = 803,
    Ladder_Right = 804,
    Balcony = 901,
    Stairs = 1001,
    Road_Plaza = 2001,
    Road_Rural = 2002,
    Road_Private = 2003,
    Vegetation = 3100,
    LargeProp = 3200,
    Fence = 3300,
    LB_Center = 4001,
    RB_Center = 4002,
    SmallProps = 4100,
};

using SlotKinds = std::vector<SlotData>;

/// The member's name, or the digits of a value that has none.
std::string NameOf(SlotData kind);
/// Every kind that a slot can hold, `Empty` included.
const SlotKinds& AllSlotKinds();

/// Whether a wildcard, or a value below every kind, accepts the value.
bool WildcardAccepts(SlotData pattern, SlotData value);
/// Most patterns are plain kinds, and are asked often enough to be worth answering here.
inline bool Accepts(SlotData pattern, SlotData value) {
    return pattern >= SlotData::Empty ? pattern == value : WildcardAccepts(pattern, value);
}
/// False for an empty list.
bool AnyAccepts(std::span<const SlotData> patterns, SlotData value);

}  // namespace hamletry
