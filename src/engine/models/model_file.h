#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hamletry {

/// A model as files hold it. Only the developer tools link this; the game's own models are built in code.
struct ModelFile {
    struct Surface {
        std::string name;
        Material material;  ///< Files keep its base colour and its texture.
    };

    Mesh mesh;
    std::vector<Surface> surfaces;  ///< One for each sub-mesh.

    /// Reads an OBJ, FBX or glTF file, among others, with its textures. All of its objects become one mesh.
    /// Throws a `std::runtime_error` of one line that says why it cannot.
    static ModelFile Load(const std::filesystem::path& file);

    /// Writes an FBX file, and the textures into a folder of the given name beside it. Throws a `std::runtime_error`
    /// when it cannot; a file is written whole or not at all.
    void ExportFbx(const std::filesystem::path& file, const std::string& textureFolder) const;
};

}  // namespace hamletry
