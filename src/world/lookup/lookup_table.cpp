/*
 * Finds and builds the piece that fits the 27 values around a cell. CalculateSolutions must run
 * first, and again after the pieces change; it expands them into rows, which
 * GetSolutionFromConfiguration scans in order. CreatePiece builds the row that it finds and leaves
 * the row's pattern on the piece, and StillFits later compares that pattern with the row for the
 * current sample.
 */
#include "world/lookup/lookup_table.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace hamletry {

template <class Value>
void NeighbourhoodTable<Value>::CalculateSolutions() {
    possibleSolutionsList.clear();
    for (const Template& graphics : pieces) {
        const Ref<GraphicalPiece<Value>> piece = graphics.Get<GraphicalPiece<Value>>();
        for (int turns = 0; turns < 4; ++turns) {
            // An unset override equals whichever turn is tried. If the table asks for 1 and the
            // piece for 2, the piece gets no row.
            if (overrideRotation.value_or(turns) != turns || piece->overrideRotation.value_or(turns) != turns) continue;
            const auto turned = Corners::GetRotatedArray(piece->configurationArray(), turns);
            possibleSolutionsList.push_back({turned, graphics, turns, false});
            if (!piece->allowMirror) continue;
            // The mirror runs across the piece's own x axis, which lies along the grid's z axis
            // after one or three quarter turns.
            const auto mirrored = turns % 2 == 0 ? Corners::XMirror(turned) : Corners::ZMirror(turned);
            possibleSolutionsList.push_back({mirrored, graphics, turns, true});
        }
    }
}

template <class Value>
bool NeighbourhoodTable<Value>::ConfigurationMatched(const Neighbourhood<Value>& sample,
                                                     const NeighbourPattern<Value>& configuration) {
    for (int c = 0; c < 27; ++c)
        if (!configuration[c]->Compare(sample[c])) return false;
    return true;
}

// The result points into possibleSolutionsList, so the next CalculateSolutions makes it invalid.
template <class Value>
auto NeighbourhoodTable<Value>::GetSolutionFromConfiguration(const Neighbourhood<Value>& sample,
                                                             const NeighbourhoodTable* table) -> const Solution* {
    if (!table) {
        Log::Error("Lookup table not found!");
        return nullptr;
    }
    for (const Solution& row : table->possibleSolutionsList)
        if (ConfigurationMatched(sample, row.configuration)) return &row;
    return nullptr;
}

// Only the patterns are compared: a row with the same pattern but another graphic or turn still
// counts as a fit.
template <class Value>
bool NeighbourhoodTable<Value>::StillFits(const GraphicalPiece<Value>* piece, Sampler<Value>& sampler) const {
    sampler.UpdateSlots();
    const Solution* row = GetSolutionFromConfiguration(sampler.slotsArray, this);
    return piece && row && row->configuration == piece->modifiedConfigurationArray;
}

template <class Value>
Object* NeighbourhoodTable<Value>::CreatePiece(const Neighbourhood<Value>& sample, const NeighbourhoodTable* table,
                                               const Template& errorPiece, Object* parent, Vec3 localPosition) {
    // Without a match the error piece stands unturned, and its pattern records the sample, one
    // accepted value per cell.
    Solution row{.graphicalPiece = errorPiece};
    if (const Solution* found = GetSolutionFromConfiguration(sample, table))
        row = *found;
    else
        for (int c = 0; c < 27; ++c) row.configuration[c] = NeighbourInfo<Value>::Of({sample[c]});
    if (!row.graphicalPiece) return nullptr;

    Object* created = nullptr;
    // The position is set inside the build because the piece's OnCreate picks its look from it.
    Scene::Build([&] {
        created = &row.graphicalPiece.Instantiate(parent);
        created->SetLocalPosition(localPosition).SetLocalRotation(Yaw(90.f * row.turns));
        created->SetLocalScale({row.mirrored ? -1 : 1, 1, 1});
        if (auto* piece = created->Get<GraphicalPiece<Value>>()) piece->modifiedConfigurationArray = row.configuration;
    });
    return created;
}

template class NeighbourhoodTable<SlotData>;
template class NeighbourhoodTable<BlockType>;

}  // namespace hamletry
