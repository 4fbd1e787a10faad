/*
 * Converts between model files and the engine's mesh, with Assimp doing the parsing and the
 * formatting. `Load` copies each part of the library's scene into one shared mesh and adds a
 * submesh and a surface for it, so the two lists run in step. `ExportFbx` relies on that pairing
 * when it builds a scene from the submeshes, writes their textures as PNG files and then the model
 * itself. Both mirror the z axis and reverse the corners, so that a model comes back the way it
 * went out. Failures are thrown as exceptions.
 */
#include "engine/models/model_file.h"

#include <stdexcept>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "engine/files/files.h"
#include "engine/render/png.h"

namespace hamletry {
namespace {

namespace fs = std::filesystem;

// Files are right-handed. Negating z mirrors the model, so each triangle's corners are also read backwards.
Vec3 FromFile(aiVector3D v) { return {v.x, v.y, -v.z}; }
aiVector3D ToFile(Vec3 v) { return {v.x, v.y, -v.z}; }

// Whatever the part lacks keeps the default of `Vertex`. Only the first set of texture coordinates
// and the first set of colors are read.
Vertex ReadVertex(const aiMesh& part, unsigned index) {
    Vertex vertex{.position = FromFile(part.mVertices[index])};
    if (part.HasNormals()) vertex.normal = FromFile(part.mNormals[index]);
    if (const aiVector3D* uvs = part.mTextureCoords[0]) vertex.uv = {uvs[index].x, uvs[index].y};
    if (const aiColor4D* colors = part.mColors[0])
        vertex.color = {colors[index].r, colors[index].g, colors[index].b, colors[index].a};
    return vertex;
}

// A part counts its vertices from 0, so its corners are shifted past those already in the mesh:
// after 100 vertices, the face 0, 1, 2 becomes 102, 101, 100. Points and lines are skipped. A part
// made only of them still adds an empty submesh, which keeps the submeshes in step with the
// surfaces.
void Append(Mesh& mesh, const aiMesh& part) {
    const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
    for (unsigned index = 0; index < part.mNumVertices; ++index) mesh.vertices.push_back(ReadVertex(part, index));
    for (const aiFace& face : std::span(part.mFaces, part.mNumFaces))
        if (face.mNumIndices == 3)
            for (const int corner : {2, 1, 0}) mesh.indices.push_back(firstVertex + face.mIndices[corner]);
    mesh.subMeshes.push_back({firstIndex, static_cast<std::uint32_t>(mesh.indices.size()) - firstIndex});
}

ImagePtr ReadTexture(const aiScene& scene, std::string name, const fs::path& folder) {
    // The lookup needs the name as the file spells it, so it comes before the slashes are changed
    // for the search on disk.
    const aiTexture* embedded = scene.GetEmbeddedTexture(name.c_str());
    std::ranges::replace(name, '\\', '/');
    // An embedded texture without a height is a picture file, as many bytes long as it is wide.
    const std::string bytes = embedded && embedded->mHeight == 0
                                  ? std::string(reinterpret_cast<const char*>(embedded->pcData), embedded->mWidth)
                                  : Files::Read(folder / name).value_or("");
    std::optional<Image> image = DecodeImage(bytes);
    // The text continues the sentence that `Load` begins.
    if (!image) throw std::runtime_error(fmt::format("its texture \"{}\" is missing or no picture", name));
    return std::make_shared<const Image>(std::move(*image));
}

ModelFile::Surface ReadSurface(const aiScene& scene, const aiMaterial& source, const fs::path& folder) {
    ModelFile::Surface surface{source.GetName().C_Str()};
    // A material without a color or a texture is no error; the surface keeps its defaults.
    if (aiColor3D color; source.Get(AI_MATKEY_COLOR_DIFFUSE, color) == AI_SUCCESS)
        surface.material.baseColor = {color.r, color.g, color.b};
    if (aiString name; source.GetTexture(aiTextureType_DIFFUSE, 0, &name) == AI_SUCCESS)
        surface.material.texture = ReadTexture(scene, name.C_Str(), folder);
    return surface;
}

ModelFile Read(const fs::path& file) {
    // The importer owns the scene and frees it on return, so everything that the model keeps has
    // to be copied out.
    Assimp::Importer importer;
    // `PreTransformVertices` applies the nodes' transforms to the vertices, which is why the loop
    // below can go through the meshes without looking at the nodes.
    const aiScene* scene = importer.ReadFile(file, aiProcess_ValidateDataStructure | aiProcess_Triangulate |
                                                       aiProcess_GenNormals | aiProcess_PreTransformVertices);
    if (!scene) throw std::runtime_error(importer.GetErrorString());
    ModelFile model;
    for (const aiMesh* part : std::span(scene->mMeshes, scene->mNumMeshes)) {
        Append(model.mesh, *part);
        // Parts that share a material each get a surface, and a texture image, of their own.
        model.surfaces.push_back(ReadSurface(*scene, *scene->mMaterials[part->mMaterialIndex], file.parent_path()));
    }
    if (model.mesh.indices.empty()) throw std::runtime_error("it has no faces");
    return model;
}

/// The library's objects free their arrays themselves.
template <class T>
T* NewArray(unsigned& count, std::size_t size) {
    // Count and array are set together, since the library's objects go by the count when they read
    // and free the array.
    count = static_cast<unsigned>(size);
    return new T[size]{};
}

// Writes one vertex for each index instead of sharing them, so a quad of 4 vertices and 6 indices
// becomes 6 vertices. The vertex numbers then simply run from 0 within the part.
aiMesh* NewPart(const Mesh& mesh, SubMesh range, unsigned material) {
    auto* part = new aiMesh;
    part->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    part->mMaterialIndex = material;
    part->mVertices = NewArray<aiVector3D>(part->mNumVertices, range.indexCount);
    // These arrays have no count of their own and must be as long as `mVertices`.
    part->mNormals = new aiVector3D[range.indexCount];
    part->mTextureCoords[0] = new aiVector3D[range.indexCount];
    part->mColors[0] = new aiColor4D[range.indexCount];
    part->mNumUVComponents[0] = 2;
    for (unsigned index = 0; index < range.indexCount; ++index) {
        const Vertex& vertex = mesh.vertices[mesh.indices[range.firstIndex + index]];
        part->mVertices[index] = ToFile(vertex.position);
        part->mNormals[index] = ToFile(vertex.normal);
        part->mTextureCoords[0][index] = {vertex.uv.x, vertex.uv.y, 0};
        part->mColors[0][index] = {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
    }
    part->mFaces = NewArray<aiFace>(part->mNumFaces, range.indexCount / 3);
    for (unsigned face = 0; face < part->mNumFaces; ++face) {
        part->mFaces[face].mNumIndices = 3;
        // Face 1 gets the corners 5, 4, 3. `Append` reads them backwards as 3, 4, 5, which
        // restores the order of the mesh.
        part->mFaces[face].mIndices = new unsigned[3]{3 * face + 2, 3 * face + 1, 3 * face};
    }
    return part;
}

aiMaterial* NewMaterial(const ModelFile::Surface& surface, const fs::path& texture) {
    auto* material = new aiMaterial;
    // The generic form has forward slashes on every platform.
    const aiString name(surface.name), textureName(texture.generic_string());
    const Color& base = surface.material.baseColor;
    const aiColor3D color(base.r, base.g, base.b);
    material->AddProperty(&name, AI_MATKEY_NAME);
    material->AddProperty(&color, 1, AI_MATKEY_COLOR_DIFFUSE);
    if (surface.material.texture) material->AddProperty(&textureName, AI_MATKEY_TEXTURE_DIFFUSE(0));
    return material;
}

void Write(const fs::path& file, std::string_view content) {
    if (const std::error_code error = Files::Write(file, content)) throw std::system_error(error, file.string());
}

}  // namespace

// Anything that fails while reading, textures included, is thrown anew with the file's name and
// only the first line of the reason. Without a line break, `find` gives `npos` and the whole
// reason is kept.
ModelFile ModelFile::Load(const fs::path& file) try { return Read(file); } catch (const std::exception& error) {
    const std::string_view reason = error.what();
    throw std::runtime_error(
        fmt::format("The model \"{}\" cannot be read: {}", file.string(), reason.substr(0, reason.find('\n'))));
}

// `textureFolder` is taken relative to the folder of `file`, and the model refers to its textures
// by that relative path. The textures are written before the model, so a failure on the way can
// leave some of them behind without a new model.
void ModelFile::ExportFbx(const fs::path& file, const std::string& textureFolder) const {
    if (mesh.indices.empty()) throw std::runtime_error("it has no faces");
    std::vector<SubMesh> ranges = mesh.subMeshes;
    // A mesh without submeshes is exported as a single range and uses the first surface.
    if (ranges.empty()) ranges.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});

    // The scene frees its nodes, meshes and materials when it goes out of scope. Its counts grow
    // only as entries are stored, so this also holds when an exception ends the loop early.
    aiScene scene;
    scene.mRootNode = new aiNode("Root");
    scene.mMeshes = new aiMesh*[ranges.size()];
    scene.mMaterials = new aiMaterial*[ranges.size()];
    for (std::size_t part = 0; part < ranges.size(); ++part) {
        if (ranges[part].indexCount == 0) continue;
        // `at` throws when there are fewer surfaces than ranges.
        const Surface& surface = surfaces.at(part);
        // For part 2 of `house.fbx` and the folder `textures` this gives `textures/house_2.png`.
        const fs::path texture = fs::path(textureFolder) / fmt::format("{}_{}.png", file.stem().string(), part);
        if (surface.material.texture) Write(file.parent_path() / texture, EncodePng(*surface.material.texture));

        // Skipped ranges make this differ from `part`: if range 1 of three is empty, part 2 gets
        // index 1 but keeps 2 in its names. Mesh and material are added in pairs, so one index
        // serves both.
        const unsigned index = scene.mNumMeshes;
        scene.mMaterials[scene.mNumMaterials++] = NewMaterial(surface, texture);
        scene.mMeshes[scene.mNumMeshes++] = NewPart(mesh, ranges[part], index);
        auto* node = new aiNode(fmt::format("{}_{}", file.stem().string(), part));
        node->mMeshes = NewArray<unsigned>(node->mNumMeshes, 1);
        node->mMeshes[0] = index;
        scene.mRootNode->addChildren(1, &node);
    }

    // The text form, because the library cannot read back the binary files that it writes.
    Assimp::Exporter exporter;
    const aiExportDataBlob* blob = exporter.ExportToBlob(&scene, "fbxa");
    if (!blob) throw std::runtime_error(exporter.GetErrorString());
    // The blob belongs to the exporter and has to be written while that is alive.
    Write(file, {static_cast<const char*>(blob->data), blob->size});
}

}  // namespace hamletry
