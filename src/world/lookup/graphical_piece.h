#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "world/lookup/neighbour_info.h"

namespace hamletry {

class GraphicalObjectEffects;

/// Sits on a piece that is chosen by its neighbourhood, and says which neighbourhood that is.
template <class Value>
class GraphicalPiece : public Component {
public:
    NeighbourColumns<const NeighbourInfo<Value>*> slotsInfo;
    /// Alternative looks; one survives, chosen at random by the piece's place.
    std::vector<Ref<Object>> graphicsArray;
    bool allowMirror = true;
    /// The one number of quarter turns that the piece may take; otherwise any.
    std::optional<int> overrideRotation;
    /// On a created piece, the row that chose it; on an error piece, what was found.
    NeighbourPattern<Value> modifiedConfigurationArray{};

    NeighbourPattern<Value> configurationArray() const { return slotsInfo.CopyToArray(); }
    void ResetTODefault() { slotsInfo.SetDefaultData(); }

protected:
    void OnCreate() override;
    void KeepOneLook(RandomStream& dice);
};

/// A piece of the sub-grid.
class Grid3By3GraphicalPiece : public GraphicalPiece<SlotData> {
public:
    /// Both animate only a piece that has a `GraphicalObjectEffects` of its own.
    void PlaceGraphicalPiece(bool animate);
    void RemoveGraphicalPiece(bool animate);
};

/// A piece of the large grid.
class VoxelGridGraphicalPiece : public GraphicalPiece<BlockType> {
public:
    Ref<Object> graphicsParent;  ///< Optional; what is flipped and turned at random, by the piece's place.
    bool flipGraphicsRandomlyOnX = false, flipGraphicsRandomlyOnZ = false, rotateGraphicsRandomly = false;

    void RemoveGraphicalPiece() { Owner().Destroy(); }

private:
    void OnCreate() override;
};

}  // namespace hamletry
