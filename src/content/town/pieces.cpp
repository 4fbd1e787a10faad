/*
 * Wraps a builder, a pattern and the allowed orientations into a piece template, and bakes lists
 * of such templates into lookup tables. The two `Piece` overloads differ only in the component
 * they add, chosen by the pattern's value type. Error pieces are made the same way, with a pattern
 * that accepts anything.
 */
#include "content/town/pieces.h"

#include "content/kit/kit.h"

namespace hamletry {
namespace {

template <class PieceComponent, class Pattern>
Template PieceWith(std::string name, Template::Builder build, const Pattern& pattern, Orientations orientations) {
    // Everything is captured by value, because the template outlives this call.
    return Template(std::move(name), [=](Object& object) {
        auto& piece = object.Add<PieceComponent>();
        piece.slotsInfo = pattern;
        piece.allowMirror = orientations.allowMirror;
        piece.overrideRotation = orientations.overrideRotation;
        // Runs last, so that the builder finds the pattern and orientations already set.
        build(object);
    });
}

template <class Table>
std::shared_ptr<const Table> Baked(std::vector<Template> pieces) {
    const auto table = std::make_shared<Table>();
    table->pieces = std::move(pieces);
    // Needs the pieces in place. The table can be changed only up to here, as callers receive it
    // as const.
    table->CalculateSolutions();
    return table;
}

template <class Value>
Template ErrorPiece(float size) {
    const MeshPtr cube = Slab(Vec3(-size / 2), Vec3(size / 2), Palette::Error).Build();
    // An empty legend still knows '?', which is all that `Anything` uses.
    return Piece(std::string(ErrorPieceName), Showing(cube), Legend<Value>({}).Level(Anything));
}

}  // namespace

Template Piece(std::string name, Template::Builder build, const PatternOf<SlotData>& pattern,
               Orientations orientations) {
    return PieceWith<Grid3By3GraphicalPiece>(std::move(name), std::move(build), pattern, orientations);
}

Template Piece(std::string name, Template::Builder build, const PatternOf<BlockType>& pattern,
               Orientations orientations) {
    return PieceWith<VoxelGridGraphicalPiece>(std::move(name), std::move(build), pattern, orientations);
}

Template::Builder Showing(MeshPtr mesh) {
    // Each object built shows the same mesh, which the builder keeps alive.
    return [mesh = std::move(mesh)](Object& object) { Show(object, mesh); };
}

SlotTablePtr SlotTable(std::vector<Template> pieces) { return Baked<Grid3By3LookupTable>(std::move(pieces)); }

BlockTablePtr BlockTable(std::vector<Template> pieces) { return Baked<VoxelGridLookupTableSO>(std::move(pieces)); }

const Template& SlotErrorPiece() {
    static const Template piece = ErrorPiece<SlotData>(0.9f);
    return piece;
}

const Template& BlockErrorPiece() {
    // A cube of 2.7, centred, stays 0.15 inside each side of a voxel 3 wide.
    static const Template piece = ErrorPiece<BlockType>(2.7f);
    return piece;
}

}  // namespace hamletry
