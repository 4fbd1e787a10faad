/*
 * Turns a style into a table of corner elements and into a single free-standing tile.
 * BakeCornerTable walks the cases, makes a template for each one that no earlier element covers by
 * a turn or mirror, and has the solutions calculated before the table is handed out. Modelling
 * waits until a template is shown, which is why the style is held by reference.
 */
#include "content/tiles/corner_tiles.h"

#include <set>

#include "content/tiles/corner_model.h"
#include "content/tiles/tile_mesh.h"
#include "world/tiles/marching_cube.h"

namespace hamletry {
namespace {

Template ElementTemplate(const CornerStyle& style, const std::string& configuration) {
    const TileMesh mesh([&style, configuration] { return CornerModel(style, configuration); }, style.tidemarked);
    return {"Corner " + configuration, [mesh](Object& piece) {
                // A full configuration has no visible face. Asking IsEmpty already builds the
                // model.
                if (!mesh.IsEmpty()) mesh.ShowOn(piece);
            }};
}

Model LoneTileModel(const CornerStyle& style) {
    Model tile;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 towardsTile = MarchingCube::GetDirectionToCorner(corner);
        // A direction of (1, -1, 1) puts the corner at (-1.5, 3, -1.5), level with the tile's top;
        // with 1 for y it lies at height 0.
        tile += CornerModel(style, StaticTools::CaseInt2Str(128 >> corner)).At(1.5f * (Axis::Up - towardsTile));
    }
    return tile;
}

}  // namespace

std::shared_ptr<const LookUpTable> BakeCornerTable(const CornerStyle& style) {
    std::vector<LookUpElement> elements;
    std::set<std::string> covered;
    // Case 0 is left out, as nothing is filled there.
    for (int index = 1; index < 256; ++index) {
        const std::string configuration = StaticTools::CaseInt2Str(index);
        if (covered.contains(configuration)) continue;
        elements.push_back({{ElementTemplate(style, configuration)}, configuration});
        for (const ElementTransformed& turned : elements.back().getAllTransformations())
            covered.insert(turned.configuration);
    }
    auto table = std::make_shared<LookUpTable>(std::move(elements));
    table->CalculateSolutions();
    return table;
}

Template LoneCornerTile(const CornerStyle& style) {
    const TileMesh mesh([&style] { return LoneTileModel(style); }, style.tidemarked);
    return {"Lone tile", [mesh](Object& object) { mesh.ShowOn(object); }};
}

}  // namespace hamletry
