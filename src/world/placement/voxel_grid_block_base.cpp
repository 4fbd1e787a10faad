/*
 * Tests a voxel of the large grid against the designer's lists, and keeps `placedGraphicsDict` in
 * step with the pieces drawn.
 */
#include "world/placement/voxel_grid_block_base.h"

namespace hamletry {

void VoxelGridBlockBase::OnCreate() { graphicsParent = Owner().AddChild("Graphics Parent"); }

bool VoxelGridBlockBase::IsCompatible(BlockType value, const BlockTypes& list) const {
    if (list.empty()) return true;
    // The value for "outside" passes only if the list names it, and is not put to `AnyAccepts`.
    return value == ignoreSlotType ? std::ranges::count(list, ignoreSlotType) > 0 : AnyAccepts(list, value);
}

bool VoxelGridBlockBase::IsCompatible(Int3 voxel, std::span<const Int3> offsets, const BlockTypes& list) const {
    return std::ranges::all_of(offsets, [&](Int3 offset) { return IsCompatible(ValueAt(voxel + offset), list); });
}

bool VoxelGridBlockBase::BlockIsCompatible(Int3 voxel) const {
    // On the lowest level `allowOnBaseLevel` replaces the test of the voxel below; the other four
    // tests still apply.
    return IsCompatible(ValueAt(voxel), thisSlotPossibilities) &&
           IsCompatible(ValueAt(voxel + Dir::Up), compatibleUpNeighbors) &&
           ((voxel.y == 0 && allowOnBaseLevel) || IsCompatible(ValueAt(voxel + Dir::Down), compatibleDownNeighbors)) &&
           IsCompatible(voxel, LevelEditorComponent::Neighbours, sideCompatibleNeighbors) &&
           IsCompatible(voxel, LevelEditorComponent::DiagonalNeighbours, diagonalCompatibleNeighbors);
}

bool VoxelGridBlockBase::DestroyPiece(Int3 voxel) {
    const auto* piece = placedGraphicsDict.Find(voxel);
    // A recorded reference may be empty, yet its entry is removed all the same.
    if (piece && *piece) (*piece)->RemoveGraphicalPiece();
    return placedGraphicsDict.Remove(voxel);
}

Object* VoxelGridBlockBase::DrawPiece(Int3 voxel, BlockType type, const BlockTablePtr& table) {
    Object* piece = VoxelGrid3By3::CreateGraphicalPiece(voxel, type, table, errorPieceObj, graphicsParent.Get());
    if (!piece) return nullptr;
    piece->SetLocalPosition(piece->LocalPosition() + graphicsPositionOffset);
    // Overwrites the record, so an earlier piece must go through `DestroyPiece` first, or it would
    // stand with no entry leading to it.
    placedGraphicsDict[voxel] = piece->Get<VoxelGridGraphicalPiece>();
    return piece;
}

}  // namespace hamletry
