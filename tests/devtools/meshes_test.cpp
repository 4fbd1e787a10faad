/*
 * Checks the tools that build and cut meshes, both in the ready-made tool scene and on small
 * models put together by hand. CornersOf reduces a mesh to a sorted bag of corners, so that a mesh
 * on show can be compared with the file exported from it, whatever order either is stored in. The
 * FaceRemover fixture hangs models below the tool, lets it delete their red triangles, and looks
 * at the meshes left, the files in a temporary folder and the errors reported.
 */
#include "devtools/meshes/colored_face_remover.h"
#include "devtools/meshes/quad_experiments.h"
#include "devtools/tool_scene_test.h"
#include "engine/files/files.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The facing is worked out from the order of the corners, not from stored normals, so a triangle
// that is turned inside out is noticed.
Vec3 FrontOf(const Mesh& mesh, std::size_t triangle) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[3 * triangle + k]].position; };
    return Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
}

/// Each corner's place, UV and facing, which neither the order of vertices nor that of corners changes.
std::multiset<std::string> CornersOf(const Mesh& mesh) {
    // Values are compared in steps of 0.005: 1.25 and 1.2501 both become 250, which forgives small
    // losses in the file.
    const auto rounded = [](Vec3 v) { return Int3(glm::round(v * 200.f)); };
    std::multiset<std::string> corners;
    for (std::size_t index = 0; index < mesh.indices.size(); ++index) {
        const Vertex& vertex = mesh.vertices[mesh.indices[index]];
        corners.insert(fmt::format("{} {} {}", rounded(vertex.position), rounded({vertex.uv, 0}),
                                   rounded(FrontOf(mesh, index / 3))));
    }
    return corners;
}

using MeshScene = ToolSceneTest;

TEST_F(MeshScene, TheHutLosesItsRedFacesAndItsFileReadsBack) {
    Open("meshes");
    const MeshRenderer& hut = *The<ColoredFaceRemover>().Owner().GetInChildren<MeshRenderer>();
    // This is a copy, because the renderer shows another mesh once the faces are deleted.
    const Mesh whole = *hut.GetMesh();
    EXPECT_EQ(FrontOf(whole, 0), Axis::Back) << "The wall with the door faces outward.";

    hands.Press("Delete the red faces");
    EXPECT_EQ(hut.GetMesh()->TriangleCount(), whole.TriangleCount() - 10);

    const fs::path folder = Files::DataFolder() / "exports/NewMeshes";
    EXPECT_FALSE(fs::is_empty(folder / "NewMeshesTextures"));
    const ModelFile exported = ModelFile::Load(folder / "hut.fbx");
    EXPECT_EQ(CornersOf(exported.mesh), CornersOf(*hut.GetMesh()));
    EXPECT_FLOAT_EQ(exported.mesh.CalculateBounds().max.x, 1.25f);
    ASSERT_EQ(exported.surfaces.size(), 1u);
    EXPECT_EQ(exported.surfaces[0].name, "mat");
    EXPECT_EQ(exported.surfaces[0].material.baseColor, Color{});
    EXPECT_TRUE(exported.surfaces[0].material.texture->pixels == hut.GetMaterial().texture->pixels);
}

TEST_F(MeshScene, EveryQuadFacesTheWayOfItsNormals) {
    Open("meshes");
    const auto expectQuads = [](Vec3 plainFront) {
        const auto quads = Scene::Root().Find("Quads")->GetAllInChildren<MeshRenderer>();
        ASSERT_EQ(quads.size(), 3u);
        for (const MeshRenderer* quad : quads) {
            const Mesh& mesh = *quad->GetMesh();
            // Only the first quad is turned by the buttons; the other two face back both times.
            const Vec3 front = quad == quads[0] ? plainFront : Axis::Back;
            EXPECT_THAT((std::array{FrontOf(mesh, 0), FrontOf(mesh, 1), mesh.vertices[3].normal}),
                        testing::Each(front));
            // The quad is flat along its facing and one unit wide otherwise: facing up, it reaches
            // from (0, 0, 0) to (1, 0, 1).
            EXPECT_EQ(mesh.CalculateBounds(), (Bounds{Vec3(0), 1.f - glm::abs(front)}));
            EXPECT_EQ(mesh.vertices[1].uv, Vec2(1, 0));
        }
    };
    expectQuads(Axis::Up);
    hands.Press("Draw upright");
    hands.Press("Generate the surface");
    expectQuads(Axis::Back);

    EXPECT_THAT(PackedQuad(StreamLayout::Separate).Strides(), ElementsAre(12, 12, 8, 4));
    const VertexStreams interleaved = PackedQuad(StreamLayout::Interleaved);
    // One stream holds all that the four did: 12 + 12 + 8 + 4 = 36 bytes a vertex.
    EXPECT_THAT(interleaved.Strides(), ElementsAre(36));
    EXPECT_EQ(interleaved.Get(VertexStreams::Attribute::Tangent, 3), Vec4(1, 0, 0, -1));
}

/// The texture is white on its left and red on its right.
class FaceRemover : public SceneTest {
protected:
    FaceRemover() {
        texture->Set(0, 0, {1, 1, 1});
        texture->Set(1, 0, {1, 0, 0});
        remover.outputFolder = folder.path / "out";
    }

    /// One sub-mesh for each list of triangles, whose corners are 'r' for red or 'w' for white.
    MeshRenderer& AddModel(std::string name, std::initializer_list<std::string_view> parts) {
        Mesh mesh;
        for (const std::string_view corners : parts) {
            // The start is the number of indices so far, so the part is noted before its corners
            // are added.
            mesh.subMeshes.push_back({std::uint32_t(mesh.indices.size()), std::uint32_t(corners.size())});
            for (const char corner : corners) {
                const auto index = mesh.indices.emplace_back(mesh.vertices.size());
                // Corners share no vertices, so index and vertex number agree. Corner 4 lies at
                // (1, 0, 1): the second corner of the second triangle, which has a plane of its
                // own. A u of 1 picks red, 0 picks white.
                mesh.vertices.push_back({.position{index % 3 == 1, index % 3 == 2, index / 3}, .uv{corner == 'r', 0}});
            }
        }
        // The exported file is named after the outer object, not after the child that carries the
        // mesh.
        auto& holder = remover.Owner().AddChild(std::move(name)).AddChild("Mesh").Add<MeshRenderer>();
        holder.SetMesh(std::make_shared<const Mesh>(mesh));
        holder.SetMaterials(std::vector(parts.size(), Material{.texture = texture}));
        return holder;
    }

    // The order is that of the file system, so the result can be compared as a list only where one
    // file is expected.
    std::vector<std::string> ModelFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path))
            if (entry.path().extension() == ".fbx") files.push_back(entry.path().lexically_relative(folder.path));
        return files;
    }

    TemporaryFolder folder;
    std::shared_ptr<Image> texture = std::make_shared<Image>(2, 1);
    ColoredFaceRemover& remover = Object::Create("Tool").Add<ColoredFaceRemover>();
};

TEST_F(FaceRemover, SamplesInsideTheTextureWhateverTheUv) {
    // Outside 0 to 1 the texture repeats: 1.25 reads as 0.25, pixel 0, and -0.25 as 0.75, pixel 1.
    // At -1e-9 the wrapped value rounds to 1 in a float, which must still give the last pixel and
    // not one past it.
    const std::pair<float, int> cases[] = {{0, 0},      {0.49f, 0},  {0.5f, 1},  {1, 1},  {1.25f, 0},
                                           {-0.25f, 1}, {-1e-9f, 1}, {1e30f, 0}, {NAN, 0}};
    for (const auto& [u, pixel] : cases)
        EXPECT_EQ(ColoredFaceRemover::Sample(*texture, {u, u}), texture->Get(pixel, 0)) << u;
}

TEST_F(FaceRemover, TakesOnlyWhollyRedTrianglesOfTheFirstSubMeshAndSkipsWhatHasNone) {
    // The first part holds a red, a mixed and a white triangle. Only indices 0 to 2 go; 9 to 11
    // stay although red, because they belong to the second part.
    const MeshRenderer& mixed = AddModel("mixed", {"rrrrrwwww", "rrr"});
    AddModel("white", {"www"});
    AddModel("untextured", {"rrr"}).SetMaterial({});
    remover.Owner().AddChild("childless");

    EXPECT_TRUE(remover.DeleteColoredFaces());
    EXPECT_THAT(mixed.GetMesh()->indices, ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11));
    ASSERT_THAT(ModelFiles(), ElementsAre("out/mixed.fbx"));
    const ModelFile exported = ModelFile::Load(folder.path / "out/mixed.fbx");
    EXPECT_EQ(CornersOf(exported.mesh), CornersOf(*mixed.GetMesh()));
    EXPECT_EQ(exported.surfaces.size(), 2u);
}

TEST_F(FaceRemover, NeverWritesOutsideItsOutputFolder) {
    AddModel("../../\"up\"", {"rrrwww"});
    // This path climbs out of the output folder and is refused. The mesh must stay uncut, or the
    // next run would find no red faces and export nothing.
    remover._folderPath = "a/../..";
    EXPECT_FALSE(remover.DeleteColoredFaces());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outside the output folder")));

    // A leading slash still ends up below the output folder, and the slashes and quotes in the
    // model's name become underscores.
    remover._folderPath = "/models";
    EXPECT_TRUE(remover.DeleteColoredFaces());
    ASSERT_THAT(ModelFiles(), ElementsAre("out/models/.._..__up_.fbx"));
    EXPECT_EQ(ModelFile::Load(folder.path / ModelFiles()[0]).mesh.TriangleCount(), 1u);
}

TEST_F(FaceRemover, ReportsAFailedExportAndGoesOnToTheNextModel) {
    AddModel("blocked", {"rrrwww"});
    AddModel("all red", {"rrr"});
    AddModel("fine", {"rrrwww"});
    // A folder with the name of the file stands in the way, so that this one export fails.
    fs::create_directories(remover.outputFolder / "blocked.fbx");

    EXPECT_FALSE(remover.DeleteColoredFaces());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"blocked\" was not exported"), HasSubstr("no faces")));
    EXPECT_TRUE(fs::is_regular_file(remover.outputFolder / "fine.fbx"));
}

}  // namespace

}  // namespace hamletry
