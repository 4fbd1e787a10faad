/*
 * Lays out the workspace's models in a row for the face remover and, on the other side of the
 * middle, a group of quads built in different ways. BuildMeshScene sizes the platform and the
 * camera's distance by the number of models, then makes the panel that AddFaceRemover and AddQuads
 * fill. The buttons hold references to components in the scene, while the panel is a local that
 * ends with the function.
 */
#include "devtools/meshes/colored_face_remover.h"
#include "devtools/meshes/quad_experiments.h"
#include "devtools/scenes/stage.h"
#include "devtools/scenes/tool_panel.h"
#include "devtools/scenes/tool_scenes.h"

namespace hamletry {
namespace {

constexpr float ModelSize = 3;

/// Red grows with u and green with v.
Material UvChart() {
    // Blue carries a checkerboard of 16-pixel squares, four to a side. Pixel (20, 5) lies in
    // square (1, 0), whose sum is odd, so its blue is 0.9.
    constexpr int Size = 64;
    Image chart(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            chart.Set(
                x, y,
                {static_cast<float>(x) / Size, static_cast<float>(y) / Size, (x / 16 + y / 16) % 2 ? 0.9f : 0.5f});
    return {.texture = std::make_shared<const Image>(std::move(chart))};
}

/// However large the file makes it, it is shown `ModelSize` large, standing on its place.
void AddModel(Object& tool, const Workspace::NamedModel& model, Vec3 place) {
    const Bounds bounds = model.file.mesh.CalculateBounds();
    const Vec3 size = bounds.Size(), foot{bounds.Center().x, bounds.min.y, bounds.Center().z};
    Object& stand = tool.AddChild(model.name, place);
    // The longest side sets one factor for all axes: 6 by 2 by 1 is scaled by 0.5 to 3 by 1 by
    // 0.5. The 1e-6 keeps a mesh without extent from dividing by zero.
    stand.SetLocalScale(Vec3(ModelSize / std::max({size.x, size.y, size.z, 1e-6f})));

    std::vector<Material> materials;
    for (const ModelFile::Surface& surface : model.file.surfaces) materials.push_back(surface.material);
    // The offset is in the model's own units and is scaled along with the stand, so the middle of
    // the model's underside lands on `place` at whatever scale.
    auto& holder = stand.AddChild("Mesh", -foot).Add<MeshRenderer>();
    holder.SetMesh(std::make_shared<const Mesh>(model.file.mesh));
    holder.SetMaterials(std::move(materials));
}

void AddFaceRemover(ToolPanel& panel, const Workspace& workspace) {
    auto& remover = Object::Create("Face remover").Add<ColoredFaceRemover>();
    remover.outputFolder = workspace.outputFolder;
    remover._folderPath = "NewMeshes";
    // Centres the row: three models stand at x = -3.5, 0 and 3.5. The count is signed, so an empty
    // list gives -1 instead of wrapping round.
    Vec3 place{-(ModelSize + 0.5f) * (std::ssize(workspace.models) - 1) / 2, 0.01f, 1};
    for (const Workspace::NamedModel& model : workspace.models) {
        AddModel(remover.Owner(), model, place);
        place.x += ModelSize + 0.5f;
    }
    panel.AddButton("Delete the red faces", [&remover] { remover.DeleteColoredFaces(); });
}

void AddQuads(ToolPanel& panel) {
    Object& quads = Object::Create("Quads").SetPosition({-0.5f, 0.02f, -2.6f});
    Object& plain = quads.AddChild("From arrays", {-1.4f, 0, 0});
    plain.Add<MeshRenderer>();
    auto& drawn = plain.Add<DrawQuad>();

    auto& generator = quads.AddChild("From four streams").Add<MeshGenerator>();
    // Set before the interleaved quad is made, because its renderer takes the same material from
    // here.
    generator._defaultMeshMaterial = UvChart();

    Object& interleaved = quads.AddChild("From one stream", {1.4f, 0, 0});
    interleaved.Add<MeshRenderer>(nullptr, generator._defaultMeshMaterial);
    interleaved.Add<AdvancedSingleStreamProceduralMesh>();

    panel.AddHeading("Quads");
    panel.AddButtons(
        {{"Draw flat", [&drawn] { drawn.DrawOne(); }}, {"Draw upright", [&drawn] { drawn.DrawUpright(); }}});
    panel.AddButton("Generate the surface", [&generator] { generator.GenerateSurfaceMesh(); });
}

}  // namespace

void BuildMeshScene(const Workspace& workspace) {
    // Two models give a radius of 5.8 and a camera distance of about 15.7.
    const float radius = 2.2f + 1.8f * static_cast<float>(workspace.models.size());
    AddOrbitCamera(AddToolControls(), {{0, 0.6f, 0}, 2.7f * radius, {-20, 26}});
    AddPlatform(Vec3(0), radius);
    ToolPanel panel("Meshes", "The quads are built from arrays, from four streams and from one.");
    AddFaceRemover(panel, workspace);
    AddQuads(panel);
}

}  // namespace hamletry
