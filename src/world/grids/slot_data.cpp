/*
 * Turns kinds into names, and names into wildcard rules. The first question that needs the
 * acceptance table makes `MatchNames` search every name for each wildcard's word and keep the
 * results as bits, so later answers are one lookup. Renaming a member in the name table can
 * therefore change which wildcards accept it.
 */
#include "world/grids/slot_data.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>

namespace hamletry {
namespace {

using enum SlotData;

// Must stay in rising order of value: the first and last entries set the range that the acceptance
// table covers, and `AllSlotKinds` lists the kinds in this order.
constexpr std::pair<SlotData, const char*> Members[] = {
    {AnyLargeBuilding, "AnyLargeBuilding"},
    {AnyRandomBuilding, "AnyRandomBuilding"},
    {AnyRoad, "AnyRoad"},
    {AnyLadder, "AnyLadder"},
    {AnyBuildingOrStone, "AnyBuildingOrStone"},
    {AnyStone, "AnyStone"},
    {AnyDecoration, "AnyDecoration"},
    {AnyBuilding, "AnyBuilding"},
    {Ignore, "Ignore"},
    {Empty, "Empty"},
    {Stone_Style1, "Stone_Style1"},
    {LargeBuilding_Style1, "LargeBuilding_Style1"},
    {LargeBuilding_Style2, "LargeBuilding_Style2"},
    {RandomBuilding_Style1, "RandomBuilding_Style1"},
    {RandomBuilding_Style2, "RandomBuilding_Style2"},
    {Door_Decoration, "Door_Decoration"},
    {Window_Decoration, "Window_Decoration"},
    {Wall_Decoration, "Wall_Decoration"},
    {Column, "Column"},
    {Bridge, "Bridge"},
    {Mini_Bridge, "Mini_Bridge"},
    {Ladder_Forward, "Ladder_Forward"},
    {Ladder_Back, "Ladder_Back"},
    {Ladder_Left, "Ladder_Left"},
    {Ladder_Right, "Ladder_Right"},
    {Balcony, "Balcony"},
    {Stairs, "Stairs"},
    {Road_Plaza, "Road_Plaza"},
    {Road_Rural, "Road_Rural"},
    {Road_Private, "Road_Private"},
    {Vegetation, "Vegetation"},
    {LargeProp, "LargeProp"},
    {Fence, "Fence"},
    {LB_Center, "LB_Center"},
    {RB_Center, "RB_Center"},
    {SmallProps, "SmallProps"},
};

// In lower case, because they are sought in lowered names. A wildcard with two rows accepts either
// word: `Stone_Style1` contains "stone", so it counts for both `AnyBuildingOrStone` and
// `AnyStone`.
constexpr std::pair<SlotData, const char*> WildcardWords[] = {
    {AnyLargeBuilding, "largebuilding"},
    {AnyRandomBuilding, "randombuilding"},
    {AnyRoad, "road"},
    {AnyLadder, "ladder"},
    {AnyBuildingOrStone, "building"},
    {AnyBuildingOrStone, "stone"},
    {AnyStone, "stone"},
    {AnyDecoration, "decoration"},
    {AnyBuilding, "building"},
};

constexpr SlotData Lowest = Members[0].first, Highest = std::end(Members)[-1].first;
constexpr int Rank(SlotData kind) { return static_cast<int>(kind) - static_cast<int>(Lowest); }

/// For each wildcard, the values that it accepts.
auto MatchNames() {
    // One row for each wildcard below `Ignore`, which needs none. With `Lowest` at −9, `AnyRoad`
    // (−7) is row 2 and `Road_Plaza` (2001) is bit 2010 of 4110.
    std::array<std::bitset<Rank(Highest) + 1>, Rank(Ignore)> accepted;
    for (const auto& [kind, name] : Members) {
        std::string lower = name;
        for (char& letter : lower) letter = static_cast<char>(std::tolower(letter));
        for (const auto& [wildcard, word] : WildcardWords)
            if (lower.find(word) != std::string::npos) accepted[Rank(wildcard)].set(Rank(kind));
    }
    return accepted;
}

}  // namespace

std::string NameOf(SlotData kind) {
    for (const auto& [member, name] : Members)
        if (member == kind) return name;
    return std::to_string(static_cast<int>(kind));
}

const SlotKinds& AllSlotKinds() {
    static const SlotKinds all = [] {
        SlotKinds kinds;
        for (const auto& member : Members)
            if (member.first >= Empty) kinds.push_back(member.first);
        return kinds;
    }();
    return all;
}

// Patterns from `Empty` upwards have no row in the table, so callers go through `Accepts`, which
// answers those itself.
bool WildcardAccepts(SlotData pattern, SlotData value) {
    if (pattern == Ignore) return true;
    if (pattern < Lowest) return pattern == value;
    static const auto accepted = MatchNames();
    // The range test must come first: it keeps a value without a place in the table from indexing
    // the bits.
    return value >= Lowest && value <= Highest && accepted[Rank(pattern)][Rank(value)];
}

bool AnyAccepts(std::span<const SlotData> patterns, SlotData value) {
    return std::ranges::any_of(patterns, [value](SlotData pattern) { return Accepts(pattern, value); });
}

}  // namespace hamletry
