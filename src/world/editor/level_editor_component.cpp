/*
 * Finds the open voxel face under the pointer and edits the voxel grid through it. A click goes
 * from GetFaceForClick to SetTileContents, which writes the cell and then raises the add or remove
 * event. Writes only mark the mesh stale; RefreshMesh rebuilds it when a face or the picking mesh
 * is next wanted, so several edits can share one rebuild. filledVoxelsDictionary is kept beside
 * the grid and decides which cells of a column still need filling or clearing.
 */
#include "world/editor/level_editor_component.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "world/editor/voxel_face_finder.h"
#include "world/grids/grid_3by3.h"
#include "world/input/device_manager.h"

namespace hamletry {

const std::unordered_map<Int3, int> LevelEditorComponent::yAngleFromDirection{
    {Dir::Forward, 0}, {Dir::Right, 90}, {Dir::Back, 180}, {Dir::Left, 270}};
// The inverse of yAngleFromDirection. Its keys are the four results of GetNormalizedRotation, so
// an angle such as -90 has to be normalised to 270 before the lookup.
const std::unordered_map<int, Int3> LevelEditorComponent::directionFromYAngle{
    {0, Dir::Forward}, {90, Dir::Right}, {180, Dir::Back}, {270, Dir::Left}};
const std::unordered_map<Int3, Int3> LevelEditorComponent::PerpendicularDirections{
    {Dir::Forward, Dir::Right}, {Dir::Back, Dir::Right}, {Dir::Right, Dir::Forward}, {Dir::Left, Dir::Forward}};

void LevelEditorComponent::OnCreate() {
    if (!Instance) Instance = this;
    CurrentVoxelOperation = VoxelOperation::VoxelMode;
    TileSize = tileSize;
    VoxelGridStatic = voxelGrid;
    if (!debug) debugVoxelGridMaterial.reset();
    // The editable area is one layer lower than the grid. It is set before the mesher is created,
    // which takes it as an argument.
    editableAreaSize = voxelGrid->Dimensions() - Dir::Up;
    voxelGrid->Reset();
    voxelMesher.CreateMeshedVoxels(*voxelGrid, tileSize, debugVoxelGridMaterial, debugVoxelGridMaterial, Owner(),
                                   voxelGridLayer, editableAreaBias, editableAreaSize);
    mouseFaceHighlighter.SetScale(tileSize);
}

void LevelEditorComponent::OnEnable() {
    Listen(OnVoxelOperationChangedEvent, [this](VoxelOperation operation) { ShowHighlighterFor(operation); });
}

void LevelEditorComponent::OnDestroy() {
    CurrentPlaceMode = PlaceMode::Place;
    CurrentFaceData.reset();
}

void LevelEditorComponent::SetCurrentVoxelOperation(VoxelOperation operation) {
    CurrentVoxelOperation = operation;
    OnVoxelOperationChangedEvent.Raise(operation);
}

void LevelEditorComponent::ShowHighlighterFor(VoxelOperation operation) const {
    if (!mouseFaceHighlighter.valid()) return;
    const bool shown = operation == VoxelOperation::VoxelMode || operation == VoxelOperation::Decoration;
    mouseFaceHighlighter.highlightScaleParent->SetActive(shown);
    if (!shown) return;
    // On a mobile device the voxel tool shares the highlight of the decoration tool.
    if (operation == VoxelOperation::Decoration || DeviceManager::Instance->IsMobile())
        mouseFaceHighlighter.EnableDoorWindowHighlight();
    else
        mouseFaceHighlighter.EnableTileHighlight();
}

Int3 LevelEditorComponent::CellAt(Vec3 position, Vec3 cellSize) {
    // Tested before the conversion to whole numbers, which cuts towards zero and would put -0.5 in
    // cell 0. The negated test also turns away NaN.
    if (!glm::all(glm::greaterThanEqual(position, Vec3(0)))) return NoCell;
    constexpr float FarOutside = 1e6f;
    // With cells 2 wide, position 5 gives 2.5 and so cell 2. The cap keeps huge values within the
    // range of an int, where the conversion is defined.
    return glm::min(position / cellSize, FarOutside);
}

int LevelEditorComponent::GetNormalizedRotation(int rotation) {
    if (rotation % 90 != 0) throw std::invalid_argument("Invalid rotation value.");
    // The remainder keeps the sign of the input, hence the added turn: -90 becomes 270, and 450
    // becomes 90.
    return (rotation % 360 + 360) % 360;
}

bool LevelEditorComponent::IsWithinLocalBounds(Int3 voxel) const {
    return FlatArrayIndex::Contains(voxel - editableAreaBias, editableAreaSize);
}

void LevelEditorComponent::RefreshMesh() {
    // Reads and clears the flag together, so further calls cost nothing until Write sets it again.
    if (std::exchange(meshIsStale, false))
        voxelMesher.RegenerateMeshedVoxels(*voxelGrid, tileSize, editableAreaBias, editableAreaSize);
}

MeshPtr LevelEditorComponent::PickingMesh() {
    RefreshMesh();
    const Object& surface = *voxelMesher.TempMeshInstance();
    const std::shared_ptr<Mesh> inWorld = voxelMesher.WholeMesh();
    for (Vertex& vertex : inWorld->vertices) vertex.position = surface.TransformPoint(vertex.position);
    return inWorld;
}

std::optional<FaceData> LevelEditorComponent::GetFaceForClick(const Camera& camera, Vec2 screenPosition) {
    // A pointer outside the camera's picture causes no rebuild; the mesh stays marked as stale for
    // a later call.
    if (camera.PixelRect().Contains(screenPosition)) RefreshMesh();
    return VoxelFaceFinder::GetFaceForClick(camera, screenPosition, voxelMesher);
}

std::vector<FaceData> LevelEditorComponent::GetFacesAlong(const Camera& camera, Vec2 from, Vec2 to) {
    // Fine enough for a slot of a far town; a pointer that leapt over the whole screen is followed more coarsely.
    constexpr float Step = 2;
    constexpr int MostPoints = 1024;
    // A distance of 7 gives 4 steps and so 5 points, both ends included. A pointer at rest gives 0
    // steps and one point, which is why step 0 of 0 takes `to` instead of dividing by zero.
    const int steps = std::min(static_cast<int>(std::ceil(glm::distance(from, to) / Step)), MostPoints);
    const auto slotOf = [](const FaceData& face) {
        return Grid3By3::GetSlotCoordinatesFromPosition(face.PointOutside());
    };
    std::vector<FaceData> faces;
    for (int step = 0; step <= steps; ++step) {
        const auto face =
            GetFaceForClick(camera, steps == 0 ? to : glm::mix(from, to, static_cast<float>(step) / steps));
        if (!face) continue;
        const FaceData* last = faces.empty() ? nullptr : &faces.back();
        // One face spans several slots, so the slot is compared as well. Only the last entry is
        // checked: a face that the pointer leaves and comes back to is listed again.
        if (last && last->voxelCoordinate == face->voxelCoordinate &&
            last->facingVoxelCoordinate == face->facingVoxelCoordinate && slotOf(*last) == slotOf(*face))
            continue;
        faces.push_back(*face);
    }
    return faces;
}

const std::vector<FaceData>& LevelEditorComponent::FacesPassed() {
    const Vec2 pointer = Input::PointerPosition();
    // Later calls in the same frame get the same list. The reference shows new contents once a
    // later frame's call replaces the trail.
    if (trail.frame == Time::Frame()) return trail.faces;
    // The trail continues only from the frame just before. Asked in frames 10 and 11, it joins the
    // two positions; asked next in frame 15, it starts afresh at the pointer, so no line is drawn
    // across the gap.
    const Vec2 from = trail.frame && *trail.frame + 1 == Time::Frame() ? trail.end : pointer;
    trail = {Time::Frame(), pointer,
             pointerCamera ? GetFacesAlong(*pointerCamera, from, pointer) : std::vector<FaceData>{}};
    return trail.faces;
}

void LevelEditorComponent::HighlightMousePosition(const Camera& camera, Vec2 screenPosition) {
    // Kept for FacesPassed, which has no camera of its own and returns an empty list until one is
    // set here.
    pointerCamera = camera;
    const auto face = GetFaceForClick(camera, screenPosition);
    mouseFaceHighlighter.HighlightFace(face, face && IsWithinLocalBounds(face->facingVoxelCoordinate));
    CurrentFaceData = face;
}

void LevelEditorComponent::AddTileAtCursor(const Camera& camera, Vec2 screenPosition) {
    if (CurrentVoxelOperation != VoxelOperation::VoxelMode) return;
    const auto face = GetFaceForClick(camera, screenPosition);
    if (!face) return;
    const Int3 target = face->facingVoxelCoordinate;
    filledVoxelsDictionary.insert(target);
    // Fills the column from the floor up: for a target at height 3, cells 0, 1 and 2. Cells
    // already in the set are skipped and raise no second event.
    for (Int3 below(target.x, 0, target.z); dontAllowHangingObjects && below.y < target.y; ++below.y)
        if (filledVoxelsDictionary.insert(below).second) SetTileContents(below, true);
    SetTileContents(target, true);
    tilePlaced.Raise();
}

void LevelEditorComponent::RemoveTileAtCursor(const Camera& camera, Vec2 screenPosition) {
    if (CurrentVoxelOperation != VoxelOperation::VoxelMode) return;
    const auto face = GetFaceForClick(camera, screenPosition);
    if (!face) return;
    const Int3 target = face->voxelCoordinate;
    // Clears what stands on the target from the top down, and the target last, so no tile is left
    // hanging while the events go out.
    if (filledVoxelsDictionary.erase(target) && dontAllowHangingObjects)
        for (Int3 above(target.x, voxelGrid->Dimensions().y, target.z); above.y > target.y; --above.y)
            if (filledVoxelsDictionary.erase(above)) SetTileContents(above, false);
    SetTileContents(target, false);
}

// Cells outside the editable area are ignored without an event. Inside it, the grid is written
// first, so listeners read the new contents.
void LevelEditorComponent::SetTileContents(Int3 voxelCoordinate, bool newIsFilled) {
    if (!IsWithinLocalBounds(voxelCoordinate)) return;
    Write(voxelCoordinate, newIsFilled);
    (newIsFilled ? OnAddVoxelEvent : OnRemoveVoxelEvent).Raise(voxelCoordinate);
}

// Takes back a single tile without raising an event, and leaves the column above it alone.
void LevelEditorComponent::WithdrawTile(Int3 voxelCoordinate) {
    filledVoxelsDictionary.erase(voxelCoordinate);
    if (IsWithinLocalBounds(voxelCoordinate)) Write(voxelCoordinate, false);
}

void LevelEditorComponent::Write(Int3 voxel, bool filled) {
    // A cell that already has the wanted state leaves the mesh valid and spares a rebuild.
    if ((voxelGrid->Get(voxel) != 0) == filled) return;
    voxelGrid->Set(voxel, filled);
    voxelMesher.CellChanged(voxel);
    meshIsStale = true;
}

}  // namespace hamletry
