#pragma once

#include <array>
#include <map>
#include <string_view>

#include "world/lookup/neighbour_info.h"

namespace hamletry {

/// Three rows of three letters, seen from above: the first row is forward (+z), and right is +x.
using Picture = std::array<std::string_view, 3>;
constexpr Picture Anything{"? ? ?", "? ? ?", "? ? ?"};

template <class Value>
using PatternOf = NeighbourColumns<const NeighbourInfo<Value>*>;

/// Turns pictures into patterns. '?' is anything and '.' is empty, unless the letters say otherwise:
///
///     const SlotLegend road({{'R', {SlotData::AnyRoad}}, {'.', AllBut({SlotData::AnyRoad})}});
///     road.Level({"? R ?",
///                 ". R R",
///                 "? . ?"});
template <class Value>
class Legend {
public:
    struct Storeys {
        Picture above = Anything, level = Anything, below = Anything;
    };

    explicit Legend(std::map<char, std::vector<Value>> letters);

    /// The cell's own level, with anything above and below.
    PatternOf<Value> Level(const Picture& level) const { return Levels({.level = level}); }
    PatternOf<Value> Levels(const Storeys& storeys) const;

private:
    std::map<char, std::vector<Value>> letters;
};

using SlotLegend = Legend<SlotData>;
using BlockLegend = Legend<BlockType>;

/// Narrows one entry of a pattern to what these kinds accept too.
void Require(PatternOf<SlotData>& pattern, Int3 offset, const SlotKinds& kinds);

/// Everything that a cell can hold, empty included, except what these accept.
SlotKinds AllBut(const SlotKinds& patterns);
BlockTypes AllBlocksBut(const BlockTypes& patterns);

}  // namespace hamletry
