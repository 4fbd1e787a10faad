#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/lookup/corner_table.h"
#include "world/tiles/marching_cube.h"
#include "world/tiles/tile_generator_base.h"

namespace hamletry {

/// Draws tiles that join seamlessly: each grid point gets the pieces that fit the eight voxels around it. Tiles of
/// other generators count as empty. An operation completes before it returns.
class MarchingCubesGenerator : public TileGeneratorBase {
public:
    /// While a saved town is rebuilt, a grid point is drawn once when its voxels stand, not again for each of the eight
    /// as it comes: most corners of a full town would be built several times over, only to be thrown away. One hold at
    /// a time. Without a release, as when the town goes before it is whole, nothing is drawn.
    class Hold {
    public:
        Hold() { held = true; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { held = false; }

        /// Every generator draws its waiting points, each once, in the order of their first mention.
        void Release() {
            held = false;
            OnReleased.Raise();
        }
    };

    std::shared_ptr<const LookUpTable> marchingCubeLookupTable;
    std::unordered_set<Int3> placedTilesDict;

    void PlaceTile(Int3 coords, Completion OnComplete) override;
    void RemoveTile(Int3 coords, Completion OnComplete) override;

    /// An element's first template, turned and mirrored as the table says, at a position under `parent`.
    static Object& CreateGraphics(const ElementTransformed& element, Object* parent, Vec3 position);

private:
    static inline bool held = false;
    static inline Event<> OnReleased;

    void OnEnable() override;
    void UpdateVoxel(Int3 coords);
    void UpdatePoint(Int3 point);
    void DrawHeldPoints();
    void ClearPoint(const MarchingCube& probe);
    void DrawPoint(const MarchingCube& probe);

    std::unordered_map<Int3, Ref<Object>> placedSlotsDict;  ///< By half-tile slot.
    std::unordered_set<Int3> heldPoints;
    std::vector<Int3> heldOrder;
};

}  // namespace hamletry
