#pragma once

#include "content/town/legend.h"
#include "engine/render/mesh.h"
#include "world/lookup/lookup_table.h"

namespace hamletry {

/// How a piece may be laid; otherwise in all four turns, plain and mirrored.
struct Orientations {
    bool allowMirror = true;
    std::optional<int> overrideRotation;
};
constexpr Orientations Unmirrored{.allowMirror = false}, Unturned{.allowMirror = false, .overrideRotation = 0};

/// A piece for a lookup table. Its origin is the centre of its cell, and its graphical-piece component is already
/// there when `build` runs.
Template Piece(std::string name, Template::Builder build, const PatternOf<SlotData>& pattern, Orientations = {});
Template Piece(std::string name, Template::Builder build, const PatternOf<BlockType>& pattern, Orientations = {});
/// The builder of a piece that is only a mesh.
Template::Builder Showing(MeshPtr mesh);

/// Baked tables; a special piece comes before a general one.
SlotTablePtr SlotTable(std::vector<Template> pieces);
BlockTablePtr BlockTable(std::vector<Template> pieces);

/// What shows when no piece of a table fits: loud, so that the gap in the table gets mended.
const Template& SlotErrorPiece();
const Template& BlockErrorPiece();
constexpr std::string_view ErrorPieceName = "Error piece";

}  // namespace hamletry
