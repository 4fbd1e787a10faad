#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "world/lookup/graphical_piece.h"
#include "world/lookup/sampler.h"

namespace hamletry {

/// Every piece of one system in every orientation that it may take. The first row that matches wins, so a special
/// piece is listed before a general one.
template <class Value>
class NeighbourhoodTable {
public:
    struct Solution {
        NeighbourPattern<Value> configuration;
        Template graphicalPiece;
        int turns = 0;
        bool mirrored = false;  ///< Across the piece's own x axis.
    };

    std::vector<Template> pieces;
    /// The one number of quarter turns that every piece may take; otherwise any.
    std::optional<int> overrideRotation;
    std::vector<Solution> possibleSolutionsList;

    /// Bakes the rows: by piece, then by turns, each plain row before its mirrored one.
    void CalculateSolutions();

    static bool ConfigurationMatched(const Neighbourhood<Value>& sample, const NeighbourPattern<Value>& configuration);
    /// The first matching row, or null. A missing table is logged.
    static const Solution* GetSolutionFromConfiguration(const Neighbourhood<Value>& sample,
                                                        const NeighbourhoodTable* table);
    /// Whether the row that chose a piece is still the one for the sampler's cell. Uses up an edited sample.
    bool StillFits(const GraphicalPiece<Value>* piece, Sampler<Value>& sampler) const;
    /// The piece for a sample, turned and mirrored, else the error piece, else null. It wakes at `localPosition`.
    static Object* CreatePiece(const Neighbourhood<Value>& sample, const NeighbourhoodTable* table,
                               const Template& errorPiece, Object* parent, Vec3 localPosition);
};

inline namespace Secondary3By3Grid {
using Grid3By3LookupTable = NeighbourhoodTable<SlotData>;
}
using VoxelGridLookupTableSO = NeighbourhoodTable<BlockType>;

using SlotTablePtr = std::shared_ptr<const Grid3By3LookupTable>;
using BlockTablePtr = std::shared_ptr<const VoxelGridLookupTableSO>;

}  // namespace hamletry
