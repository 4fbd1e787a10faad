/*
 * Translates letter pictures into 27-cell patterns and does set arithmetic on the kinds that a
 * cell accepts. A legend joins its own letters with the common ones, and `Levels` looks up each
 * cell's letter. `Require` and the `AllBut` functions work by filtering the full list of kinds.
 */
#include "content/town/legend.h"

#include "content/town/block_types.h"

namespace hamletry {
namespace {

// The unnamed argument only selects the overload for the value type.
std::map<char, SlotKinds> CommonLetters(SlotData) { return {{'?', {SlotData::Ignore}}, {'.', {SlotData::Empty}}}; }
std::map<char, BlockTypes> CommonLetters(BlockType) { return {{'?', {Blocks::Ignore}}, {'.', {Blocks::Empty}}}; }

template <class Value>
std::vector<Value> Without(std::vector<Value> all, const std::vector<Value>& patterns) {
    std::erase_if(all, [&](Value value) { return AnyAccepts(patterns, value); });
    return all;
}

}  // namespace

template <class Value>
Legend<Value>::Legend(std::map<char, std::vector<Value>> letters) : letters(std::move(letters)) {
    // `merge` keeps keys that are already there, so a caller's own '.' or '?' wins. `this->` is
    // needed because the parameter of the same name has been moved from.
    this->letters.merge(CommonLetters(Value{}));
}

template <class Value>
PatternOf<Value> Legend<Value>::Levels(const Storeys& storeys) const {
    const Picture* const byLevel[] = {&storeys.below, &storeys.level, &storeys.above};
    PatternOf<Value> pattern;
    for (int corner = 0; corner < 27; ++corner) {
        const Int3 at = Corners::CornersArray[corner];
        // Storeys run upwards, rows run from +z to -z, and letters sit at 0, 2 and 4 between
        // spaces. The cell (1, 0, 1) thus reads `level`, row 0, character 4.
        const char letter = (*byLevel[at.y + 1])[1 - at.z].at(2 * (at.x + 1));
        if (!letters.contains(letter)) throw std::invalid_argument(fmt::format("The legend has no '{}'.", letter));
        pattern[corner] = NeighbourInfo<Value>::Of(letters.at(letter));
    }
    return pattern;
}

template class Legend<SlotData>;
template class Legend<BlockType>;

void Require(PatternOf<SlotData>& pattern, Int3 offset, const SlotKinds& kinds) {
    auto& entry = pattern[Corners::CornerAt(offset)];
    SlotKinds accepted = AllSlotKinds();
    // Keeps a kind only if both the old entry and `kinds` accept it. The entry is then replaced,
    // not edited, so other patterns that point to the old one are unaffected.
    std::erase_if(accepted, [&](SlotData kind) { return !entry->Compare(kind) || !AnyAccepts(kinds, kind); });
    entry = NeighbourInfo<SlotData>::Of(accepted);
}

SlotKinds AllBut(const SlotKinds& patterns) { return Without(AllSlotKinds(), patterns); }

BlockTypes AllBlocksBut(const BlockTypes& patterns) { return Without(Blocks::All(), patterns); }

}  // namespace hamletry
