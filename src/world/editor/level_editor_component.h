#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/component.h"
#include "world/editor/mouse_face_highlighter.h"
#include "world/editor/voxel_grid.h"
#include "world/editor/voxel_mesher.h"

namespace hamletry {

class Camera;

/// The centre of editing: decides which voxel a click fills or empties and announces the request. It also publishes
/// the selected tool, the face under the cursor and the size of the world.
class LevelEditorComponent : public Component {
public:
    enum class VoxelOperation {
        None = 0,
        VoxelMode = 1,
        Decoration = 2,
        Bridge = 3,
        Ladder = 4,
        Balcony = 5,
        Stairs = 6,
        Road = 7,
        LargeVegetation = 8,
        SmallProps = 9,
        ManualCharacterControlling = 10,
    };
    enum class PlaceMode { Place = 0, Remove = 1, EraseAll = 2 };

    static inline Ref<LevelEditorComponent> Instance;
    /// Changed through `SetCurrentVoxelOperation`.
    static inline VoxelOperation CurrentVoxelOperation = VoxelOperation::VoxelMode;
    static inline PlaceMode CurrentPlaceMode = PlaceMode::Place;
    /// Renewed every frame.
    static inline std::optional<FaceData> CurrentFaceData;
    static inline Vec3 TileSize{1};
    static inline std::shared_ptr<const VoxelGrid> VoxelGridStatic = std::make_shared<VoxelGrid>();

    static inline const std::array<Int3, 4> Neighbours{Dir::Forward, Dir::Back, Dir::Right, Dir::Left};
    static inline const std::array<Int3, 4> DiagonalNeighbours{{{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}};
    static const std::unordered_map<Int3, int> yAngleFromDirection;
    static const std::unordered_map<int, Int3> directionFromYAngle;
    static const std::unordered_map<Int3, Int3> PerpendicularDirections;

    /// Requests inside the editable area, raised whether or not the voxel changed.
    static inline Event<Int3> OnAddVoxelEvent, OnRemoveVoxelEvent;
    static inline Event<VoxelOperation> OnVoxelOperationChangedEvent;
    /// After each add at the cursor that found a face.
    Event<> tilePlaced;

    std::shared_ptr<VoxelGrid> voxelGrid;
    Vec3 tileSize{1};
    bool dontAllowHangingObjects = false;  ///< Adding fills the column below; removing empties the column above.
    int voxelGridLayer = Layers::Default;
    bool debug = false;
    std::optional<Material> debugVoxelGridMaterial;
    MouseFaceHighlighter mouseFaceHighlighter;

    /// Announces the tool even when it did not change.
    static void SetCurrentVoxelOperation(VoxelOperation operation);
    static VoxelOperation GetCurrentVoxelOperation() { return CurrentVoxelOperation; }
    static bool InBounds(Int3 voxel) { return VoxelGridStatic->IsWithinBounds(voxel); }
    /// The voxel's centre.
    static Vec3 VoxelPosition(Int3 voxel) { return (Vec3(voxel) + 0.5f) * TileSize; }
    /// (−1, −1, −1) for a position with a negative component.
    static Int3 VoxelCoords(Vec3 position) { return CellAt(position, TileSize); }
    /// The same for cells of any size.
    static Int3 CellAt(Vec3 position, Vec3 cellSize);
    /// 0, 90, 180 or 270. Throws `std::invalid_argument` unless the rotation is a multiple of 90.
    static int GetNormalizedRotation(int rotation);

    void AddTileAtCursor(const Camera& camera, Vec2 screenPosition);
    void RemoveTileAtCursor(const Camera& camera, Vec2 screenPosition);
    /// The one way to write a voxel. Outside the editable area nothing happens.
    void SetTileContents(Int3 voxelCoordinate, bool newIsFilled);
    /// Empties a voxel whose add request could not be met, without a remove request.
    void WithdrawTile(Int3 voxelCoordinate);
    void HighlightMousePosition(const Camera& camera, Vec2 screenPosition);
    void DisableHighlight() const { mouseFaceHighlighter.DisableHighlight(); }
    std::optional<FaceData> GetFaceForClick(const Camera& camera, Vec2 screenPosition);
    /// The faces under a line across the screen, in order from one end to the other. A face that goes on under the
    /// next point is listed again only if that point lies on another slot of it.
    std::vector<FaceData> GetFacesAlong(const Camera& camera, Vec2 from, Vec2 to);
    /// What a stroke paints in this frame: the faces that the pointer passed over since the frame before, ending with
    /// the one under it now, as seen from the camera that highlights. Found on the first call in a frame.
    const std::vector<FaceData>& FacesPassed();
    /// The open faces of the filled voxels, and the floor.
    MeshPtr PickingMesh();
    /// The editable area is the grid without its top layer.
    bool IsWithinLocalBounds(Int3 voxel) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowHighlighterFor(VoxelOperation operation) const;
    void RefreshMesh();
    void Write(Int3 voxel, bool filled);

    /// The pointer's way in the last frame that asked for it.
    struct Trail {
        std::optional<std::uint64_t> frame;
        Vec2 end{0};
        std::vector<FaceData> faces;
    };

    VoxelMesher voxelMesher;
    Ref<const Camera> pointerCamera;
    Trail trail;
    bool meshIsStale = false;                         ///< The mesh is rebuilt when it is next looked at.
    std::unordered_set<Int3> filledVoxelsDictionary;  ///< The voxels that were requested through the cursor.
    Int3 editableAreaBias{0}, editableAreaSize{0};
};

using VoxelOperation = LevelEditorComponent::VoxelOperation;
using PlaceMode = LevelEditorComponent::PlaceMode;

/// The coordinates that stand for "no cell".
inline const Int3 NoCell{-1, -1, -1};

}  // namespace hamletry
