#include "content/tiles/corner_tiles.h"

#include <set>

#include "content/kit/show.h"
#include "content/tiles/corner_model.h"
#include "content/tiles/tidemark.h"
#include "world/tiles/marching_cube.h"

namespace hamletry {
namespace {

/// The tide reaches the elements at the tank's floor and those one storey up.
constexpr int DryLevel = 2;

Template ElementTemplate(const CornerStyle& style, const std::string& configuration) {
    const auto meshAt = [&style, configuration, meshes = std::make_shared<std::array<MeshPtr, DryLevel + 1>>()](int level) {
        MeshPtr& mesh = (*meshes)[level];
        if (mesh) return mesh;
        const Model model = CornerModel(style, configuration);
        return mesh = (level == DryLevel ? model : Tidemarked(model, 3.f * level)).Build();
    };
    return {"Corner " + configuration, [&style, meshAt](Object& piece) {
                if (meshAt(DryLevel)->indices.empty()) return;
                MeshRenderer& renderer = Show(piece, meshAt(DryLevel), 0);
                if (!style.tidemarked) return;
                DressByPlace(piece, [&renderer, meshAt](Vec3 at) {
                    renderer.SetMesh(meshAt(std::clamp<int>(std::round(at.y / 3), 0, DryLevel)));
                });
            }};
}

}  // namespace

std::shared_ptr<const LookUpTable> BakeCornerTable(const CornerStyle& style) {
    std::vector<LookUpElement> elements;
    std::set<std::string> covered;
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

Model LoneCornerTile(const CornerStyle& style) {
    Model tile;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 towardsTile = MarchingCube::GetDirectionToCorner(corner);
        tile += CornerModel(style, StaticTools::CaseInt2Str(128 >> corner)).At(1.5f * (Axis::Up - towardsTile));
    }
    return tile;
}

}  // namespace hamletry
