#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace hamletry {

/// Strips the faces of one colour from imported models, and exports what is left as FBX files.
/// Each child of its object is one model, whose mesh is on its first child.
class ColoredFaceRemover : public Component {
public:
    std::filesystem::path outputFolder;
    std::string _folderPath;  ///< Under the output folder, which it cannot leave.
    Color _colorToDelete{1, 0, 0, 1};

    /// Every export and every failure is logged. False when an export failed.
    bool DeleteColoredFaces();

    /// The mesh without those triangles of its first sub-mesh whose three corners all have the colour.
    /// `colors` has one entry for each vertex.
    Mesh RemoveColoredFaces(const Mesh& mesh, const std::vector<Color>& colors) const;

    /// The pixel under a UV. Beyond 0 to 1 the texture repeats, as it does when it is drawn.
    static Color Sample(const Image& texture, Vec2 uv);

private:
    bool Strip(MeshRenderer& holder) const;
    std::filesystem::path ExportPath(std::string modelName) const;
};

}  // namespace hamletry
