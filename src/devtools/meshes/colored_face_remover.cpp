/*
 * Reads the texture colour under each vertex, drops the triangles that lie wholly in one colour,
 * and exports what is left. Strip handles one model: it puts the reduced mesh on the renderer
 * first and exports from there, so the scene stays changed even when the export fails.
 */
#include "devtools/meshes/colored_face_remover.h"

#include "engine/core/log.h"
#include "engine/models/model_file.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

int PixelAt(float coordinate, int size) {
    if (!std::isfinite(coordinate)) return 0;
    // Keeps the fraction, so that with 4 pixels 1.25 falls on pixel 1 and -0.25 on pixel 3.
    // Exactly 1 is kept, and the clamp below turns it into the last pixel instead of the first.
    if (coordinate != 1) coordinate -= std::floor(coordinate);
    return std::min(static_cast<int>(coordinate * static_cast<float>(size)), size - 1);
}

// Alpha weighs as much as the other channels, so a transparent red is not like an opaque one.
bool AreAlike(Color a, Color b) { return glm::length(Vec4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a)) < 0.00001f; }

ModelFile ModelOf(const MeshRenderer& holder) {
    ModelFile model{*holder.GetMesh()};
    // The surfaces are called "mat", "mat1", "mat2" and so on, in the order of the materials.
    for (const Material& material : holder.GetMaterials())
        model.surfaces.push_back(
            {model.surfaces.empty() ? "mat" : fmt::format("mat{}", model.surfaces.size()), material});
    return model;
}

}  // namespace

Color ColoredFaceRemover::Sample(const Image& texture, Vec2 uv) {
    return texture.Get(PixelAt(uv.x, texture.width), PixelAt(uv.y, texture.height));
}

bool ColoredFaceRemover::DeleteColoredFaces() {
    std::vector<MeshRenderer*> _meshFilterList;
    for (const Object* model : Owner().Children())
        if (const auto parts = model->Children(); !parts.empty())
            _meshFilterList.push_back(parts[0]->Get<MeshRenderer>());

    // The &= below does not short-circuit, so the remaining models are still stripped after a
    // failure.
    bool allExported = true;
    for (MeshRenderer* holder : _meshFilterList)
        if (holder && holder->GetMesh()) allExported &= Strip(*holder);
    return allExported;
}

bool ColoredFaceRemover::Strip(MeshRenderer& holder) const {
    const std::string& name = holder.Owner().Parent()->name;
    // Stays empty without a texture; the model then counts as done, and no file is written.
    std::vector<Color> colors;
    if (const ImagePtr& texture = holder.GetMaterial().texture)
        for (const Vertex& vertex : holder.GetMesh()->vertices) colors.push_back(Sample(*texture, vertex.uv));
    if (std::ranges::count(colors, _colorToDelete) == 0) {
        Log::Info("\"{}\" has nothing of that colour.", name);
        return true;
    }

    holder.SetMesh(std::make_shared<const Mesh>(RemoveColoredFaces(*holder.GetMesh(), colors)));
    try {
        const std::filesystem::path file = ExportPath(name);
        ModelOf(holder).ExportFbx(file, "NewMeshesTextures");
        Log::Info("Exported {}", file.string());
        return true;
    } catch (const std::exception& error) {
        Log::Error("\"{}\" was not exported: {}", name, error.what());
        return false;
    }
}

Mesh ColoredFaceRemover::RemoveColoredFaces(const Mesh& mesh, const std::vector<Color>& colors) const {
    std::vector<SubMesh> parts = mesh.subMeshes;
    // A mesh without sub-meshes is treated as one that spans all its indices.
    if (parts.empty()) parts.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
    const auto hasTheColor = [&](std::uint32_t vertex) { return AreAlike(colors.at(vertex), _colorToDelete); };

    // Every vertex is kept, even one that no triangle uses any more, so the old indices stay
    // valid.
    Mesh kept{.vertices = mesh.vertices};
    for (const SubMesh& part : parts) {
        const auto first = static_cast<std::uint32_t>(kept.indices.size());
        // Indices left over at the end are dropped: 7 of them give two triangles.
        for (std::uint32_t index = 0; index + 2 < part.indexCount; index += 3) {
            const auto triangle = std::span(mesh.indices).subspan(part.firstIndex + index, 3);
            // The list is empty only during the first part, because each part is added after its
            // own triangles. Later parts are therefore copied whole.
            if (kept.subMeshes.empty() && std::ranges::all_of(triangle, hasTheColor)) continue;
            kept.indices.insert(kept.indices.end(), triangle.begin(), triangle.end());
        }
        // Added even when nothing is left of the part, so the number and order of parts stay the
        // same.
        kept.subMeshes.push_back({first, static_cast<std::uint32_t>(kept.indices.size()) - first});
    }
    kept.RecalculateNormals();
    return kept;
}

std::filesystem::path ColoredFaceRemover::ExportPath(std::string modelName) const {
    // Drops a leading root and resolves the dots: "a/../b" becomes "b", while "a/../../b" becomes
    // "../b" and is refused.
    const auto folder = std::filesystem::path(_folderPath).relative_path().lexically_normal();
    if (!folder.empty() && *folder.begin() == "..")
        throw std::invalid_argument(fmt::format("\"{}\" lies outside the output folder", _folderPath));
    // The name also stands between quotation marks inside the file.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == '"'; };
    std::ranges::replace_if(modelName, isUnsafe, '_');
    return outputFolder / folder / (modelName + ".fbx");
}

}  // namespace hamletry
