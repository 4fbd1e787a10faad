#pragma once

#include <unordered_map>

#include "devtools/overlays/grid_overlays.h"
#include "devtools/overlays/inspection.h"
#include "world/lookup/neighbour_info.h"

namespace hamletry {

/// The 27 values that each grid's sampler read last.
class SamplerOverlay : public Overlay {
public:
    Ref<SubGridOverlay> subGrid;

private:
    void OnDrawGizmos() override;
};

/// Which of a pattern entry's accepted values is on show.
struct EntryDisplay {
    int debugElementIndex = 0;
    bool autoChangeDebugIndex = true;
    float autoChangeDuration = 1, autoChangeCounter = 0;

    /// For each time that the entry is drawn.
    void TryAutoChangingIndex(int valueCount);
};

/// Draws patterns. An entry that accepts several values shows them by turns, and a pattern ends at a missing entry.
class PatternOverlay : public Overlay {
public:
    Ref<SubGridOverlay> subGrid;
    Ref<Inspection> inspection;

protected:
    void Draw(const NeighbourPattern<SlotData>& pattern, Vec3 center);
    void Draw(const NeighbourPattern<BlockType>& pattern, Vec3 center);

private:
    template <class Value, class Mark>
    void DrawEntries(const NeighbourPattern<Value>& pattern, Mark mark);

    std::unordered_map<const void*, EntryDisplay> displays;
};

/// The patterns of the inspected piece of each grid.
class PieceOverlay : public PatternOverlay {
public:
    bool visualizeOriginalConfiguration = true;   ///< As it was designed.
    bool visualizeModifiedConfiguration = false;  ///< Turned and mirrored, as it was chosen.

private:
    void OnDrawGizmos() override;
    template <class Value>
    void DrawNearestPiece();
};

/// The footprints of the props that are inspected or ask for it.
class FootprintOverlay : public PatternOverlay {
private:
    void OnDrawGizmos() override;
};

}  // namespace hamletry
