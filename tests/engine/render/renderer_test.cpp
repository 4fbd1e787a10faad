/*
 * Draws small scenes into an offscreen window and judges the renderer by the pixels that come
 * back. The Drawing fixture sets up floor, sun, camera and renderer; tests change the scene,
 * capture a picture and compare a single point or the whole image. Many do so both right after a
 * change and after Settle, since a piece at rest must look the same as one that just moved. A
 * renderer made anew from the same scene serves as the reference for one that went through many
 * edits. Quality, lighting and screen size are static state, so the fixture sets them before each
 * test and puts back those that the tests alter.
 */
#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/render/sky.h"
#include "engine/scene/template.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1}, Grey{0.6f, 0.6f, 0.6f};

/// A unit cube that stands on the origin.
MeshPtr Cube() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3 normal : {Axis::Up, Axis::Down, Axis::Left, Axis::Right, Axis::Forward, Axis::Back}) {
        // Shifting the components of the normal gives one axis within the face, and the cross
        // product the other. For Up, u is (1, 0, 0) and v is (0, 0, -1). Each face has four
        // vertices of its own, so that its normal stays flat: 24 vertices and 36 indices in all.
        const Vec3 u(normal.y, normal.z, normal.x), v = glm::cross(normal, u);
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec3 corner : {-u - v, u - v, u + v, v - u})
            mesh->vertices.push_back({(normal + corner + Axis::Up) / 2.f, normal});
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + index);
    }
    return mesh;
}

// The position is the middle of the base, as the cube stands on its origin. Each block gets a new
// mesh, so equal blocks share no mesh object.
Object& AddBlock(Vec3 position, Vec3 size, const Material& material) {
    Object& block = Object::Create("Block").SetPosition(position).SetLocalScale(size);
    block.Add<MeshRenderer>(Cube(), material);
    return block;
}

void ChooseFullQuality() {
    QualitySettings::renderScale = QualitySettings::lodBias = 1;
    QualitySettings::shadowDistance = 500;
    QualitySettings::depthTexture = QualitySettings::postProcessing = QualitySettings::reflections = true;
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }
// Compares the channels with each other, so that shading does not matter much: grey fails however
// bright it is, and red passes until it falls to 0.3.
bool IsRed(Color color) { return color.r > 0.3f && color.r > 2 * color.g && color.r > 2 * color.b; }

// A pixel counts once if one of its three colour channels differs by more than the tolerance;
// alpha is left out. The conversion to signed integers lets a difference go below zero before its
// size is taken. The loop runs over the pixels of the first image, so the second must have at
// least as many.
int DifferingPixels(const Image& a, const Image& b, int tolerance = 12) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += glm::any(glm::greaterThan(glm::abs(Int3(a.pixels[i]) - Int3(b.pixels[i])), Int3(tolerance)));
    return count;
}

/// A grey floor at y = 0, seen from above and behind, under a sun that throws shadows to the right.
class Drawing : public SceneTest {
protected:
    Drawing() {
        SceneLighting::sky = {};
        ChooseFullQuality();
        camera.Owner().SetPosition({0, 20, -20}).LookAt({0, 0, 0});
        sun.type = Light::Type::Directional;
        sun.intensity = 0.6f;
        AddBlock({0, -1, 0}, {28, 1, 28}, {.baseColor = Grey});
        renderer.emplace();
    }
    ~Drawing() override {
        Screen::size = screenBefore;
        SceneLighting::water = {};
        ChooseFullQuality();
    }

    Image Picture() { return renderer->Capture(); }
    // Draws a whole new picture on each call, and reads the pixel where the point falls. Whatever
    // stands in front of the point is what is seen.
    Color Seen(Vec3 point, const Camera* through = nullptr) {
        const Int2 pixel = (through ? through : &camera)->WorldToScreenPoint(point);
        return Picture().Get(pixel.x, pixel.y);
    }
    // The picture comes first, so that the renderer has met the latest changes before the time
    // passes.
    void Settle() {
        Picture();
        Wait(1.1f);
    }

    // Members are initialised in this order: the old size is kept and the new one set before the
    // window is made from it.
    const Int2 screenBefore = std::exchange(Screen::size, {320, 200});
    Window window{Window::Kind::Offscreen, Screen::size};
    Camera& camera = Object::Create("Camera").Add<Camera>();
    Light& sun = Object::Create("Sun").SetRotation(Euler({45, 90, 0})).Add<Light>();
    // Optional, so that a test can drop the renderer and make a fresh one. As the last member it
    // is destroyed before the window.
    std::optional<Renderer> renderer;
};

TEST_F(Drawing, APieceAndItsShadowFollowItWhetherItMovesOrRests) {
    const float sunny = Brightness(Seen({3, 0, 0}));
    Object& block = AddBlock({0, 0, 0}, {2, 4, 2}, {.baseColor = Red});
    // Piece and shadow must agree, both there or both gone. The sun comes down at 45 degrees, so a
    // block 4 high that ends at x = 1 shades the floor up to x = 5, and the probe at x = 3 lies
    // within.
    const auto standsAt = [&](float z) {
        const bool shows = IsRed(Seen({0, 1, z - 1}));
        EXPECT_EQ(shows, Brightness(Seen({3, 0, z})) < sunny - 0.05f) << "the shadow at " << z;
        return shows;
    };
    EXPECT_TRUE(standsAt(0));
    Settle();
    EXPECT_TRUE(standsAt(0));

    for (const float z : {6.f, -7.f}) {
        const float before = block.Position().z;
        block.SetPosition({0, 0, z});
        EXPECT_TRUE(standsAt(z));
        EXPECT_FALSE(standsAt(before));
    }
    Settle();
    block.SetActive(false);
    EXPECT_FALSE(standsAt(-7));
}

TEST_F(Drawing, ManyEditsLeaveThePictureThatAFreshRendererDraws) {
    std::vector<Object*> blocks;
    for (int i = 0; i < 100; ++i)
        blocks.push_back(&AddBlock({i % 10 * 2 - 9, 0, i / 10 * 2 - 9}, {1, 1 + i % 3, 1}, {.baseColor = Red}));
    Settle();
    for (int round = 0; round < 4; ++round) {
        // Rounds 0 to 2 each destroy 20 blocks, and round 3 tints the 20 with i % 5 == 3. No round
        // touches a block that an earlier one destroyed.
        for (int i = round; i < 100; i += 5)
            round == 3 ? blocks[i]->Get<MeshRenderer>()->SetTint(Grey) : blocks[i]->Destroy();
        AddBlock({round * 3, 0, 11}, Vec3(2), {.baseColor = Blue});
        Settle();
    }
    const Image edited = Picture();
    renderer.reset();
    renderer.emplace();
    EXPECT_LT(DifferingPixels(edited, Picture(), 30), 20);
}

TEST_F(Drawing, APieceThatWaitedSmallDarkensItsCreasesOnceGrown) {
    Object& block = AddBlock({0, 0, 0}, Vec3(0.5f), {.baseColor = Grey});
    // Grown to 6, the block has its front at z = -3, just behind this point. The sun shines along
    // x, so its shadow falls elsewhere and only the crease can darken the spot.
    const Vec3 foot(0, 0, -3.3f);
    Settle();
    const float open = Brightness(Seen(foot));
    block.SetLocalScale(Vec3(6));
    Settle();
    EXPECT_LT(Brightness(Seen(foot)), open - 0.03f);
    block.Destroy();
    Settle();
    EXPECT_EQ(Brightness(Seen(foot)), open);
}

TEST_F(Drawing, AMirroredPieceShowsItsOutside) {
    Object& block = AddBlock({0, 0, 0}, Vec3(4), {.baseColor = Red});
    // The cube is symmetric, so mirroring it must change nothing. Were the reversed winding not
    // allowed for, the inner sides would show.
    const Image plain = Picture();
    block.SetLocalScale({-4, 4, 4});
    EXPECT_LT(DifferingPixels(plain, Picture()), 5);
}

TEST_F(Drawing, PiecesOfManyColoursShareAFewCalls) {
    Picture();
    const int bare = renderer->LastPicture().calls;
    for (int i = 0; i < 400; ++i)
        AddBlock({1 + i % 20 * 0.5f, 0, 1 + i / 20 * 0.5f}, Vec3(0.4f), {.baseColor = Red.Shaded(i / 400.f)});
    for (const char* state : {"moving", "still"}) {
        // The count is read from the second picture, which leaves out work done only in the first
        // one after a change.
        Picture();
        Picture();
        EXPECT_LE(renderer->LastPicture().calls, bare + 4) << state;
        Settle();
    }
}

TEST_F(Drawing, LampsLightTheirSurroundingsUntilTheyGoOut) {
    sun.intensity = 0;
    const Image dark = Picture();
    const Color near = Seen({-5, 0, 0}), far = Seen({5, 0, 0});
    auto& lamp = Object::Create("Lamp").SetPosition({-5, 2, 0}).Add<Light>(Red, 2.f, 5.f);
    EXPECT_GT(Seen({-5, 0, 0}).r, near.r + 0.2f);
    // Exact equality: a lamp ten away may not change this point at all, and once it is off no
    // trace may remain.
    EXPECT_EQ(Seen({5, 0, 0}), far);
    lamp.Owner().SetPosition({5, 2, 0});
    EXPECT_EQ(Seen({-5, 0, 0}), near);
    lamp.Owner().SetActive(false);
    EXPECT_EQ(DifferingPixels(dark, Picture(), 0), 0);
}

TEST_F(Drawing, AWholeTownOfLightsIsOnWithinAFifthOfASecondWhateverHappensMeanwhile) {
    Material glass{.baseColor = Blue, .emissionColor = Red};
    std::vector<Object*> windows;
    for (int i = 0; i < 100; ++i) windows.push_back(&AddBlock({i % 10 * 2 - 9, 0, i / 10 * 2 - 9}, Vec3(1), glass));
    Settle();
    Picture();
    glass.emission = true;
    for (Object* window : windows) {
        window->Get<MeshRenderer>()->SetMaterial(glass);
        window->AddChild("Bulb", {0, 2, 0}).Add<Light>(Grey, 0.1f, 12.f);
    }
    // Thirteen frames of a sixtieth are about 0.22 seconds. One window is moved and one destroyed
    // on the way, which must not hold up the others.
    for (int frame = 0; frame < 13; ++frame) {
        Wait(1.f / 60);
        Picture();
        if (frame == 0) windows[98]->SetPosition({0, 0, 11});
        if (frame == 1) windows[99]->Destroy();
    }
    // This is the top of window 97, next to the two that were disturbed: 7 * 2 - 9 = 5 and 9 * 2 -
    // 9 = 9.
    EXPECT_TRUE(IsRed(Seen({5, 1, 9})));
    const Color ground = Seen({12, 0, 12});
    Settle();
    const Image switched = Picture();
    renderer.reset();
    renderer.emplace();
    EXPECT_LT(DifferingPixels(switched, Picture(), 30), 20);
    EXPECT_NEAR(Brightness(Seen({12, 0, 12})), Brightness(ground), 0.01f);
}

TEST_F(Drawing, EverySettingChangesThePictureAndCanBeUndone) {
    AddBlock({0, 0, 2}, {4, 6, 4}, {.baseColor = Red});
    AddBlock({0, 0, -5}, {12, 1, 10}, {.shading = Material::Shading::Water, .baseColor = Blue.WithAlpha(0.7f)});
    // The same bounds as the water block above, with the red block right behind it as something to
    // reflect.
    SceneLighting::water = {{-6, 0, -10}, {6, 1, 0}};
    Settle();
    const Image full = Picture();
    const std::pair<const char*, void (*)()> settings[] = {
        {"shadows", [] { QualitySettings::shadowDistance = 0; }},
        {"near shadows", [] { QualitySettings::shadowDistance = 2; }},
        {"creases", [] { QualitySettings::depthTexture = false; }},
        {"reflections", [] { QualitySettings::reflections = false; }},
        {"post-processing", [] { QualitySettings::postProcessing = false; }},
        {"render scale", [] { QualitySettings::renderScale = 0; }},
    };
    for (const auto& [name, lower] : settings) {
        lower();
        EXPECT_GT(DifferingPixels(full, Picture()), 100) << name;
        ChooseFullQuality();
        EXPECT_EQ(DifferingPixels(full, Picture(), 0), 0) << name;
    }
}

TEST_F(Drawing, BothWaysOfSmoothingEdgesDrawTheSameScene) {
    AddBlock({0, 0, 0}, Vec3(5), {.baseColor = Red}).SetRotation(Yaw(20));
    Settle();
    const Image filtered = Picture();
    renderer.reset();
    renderer.emplace(Renderer::Edges::Multisampled);
    // The two ways blend edge pixels differently, so the tolerance is wide and a few pixels may
    // still exceed it.
    EXPECT_LT(DifferingPixels(filtered, Picture(), 70), 40);
}

TEST_F(Drawing, EachCameraFillsItsViewportWithItsLayers) {
    Object& block = AddBlock({0, 0, 0}, Vec3(3), {.baseColor = Red});
    block.layer = Layers::Named("highlights");
    camera.viewport = {{0.5f, 0}, {0.5f, 1}};
    auto& second = Object::Create("Second").SetPosition({0, 5, 15}).Add<Camera>();
    second.Owner().LookAt({0, 0, 0});
    second.viewport = {{0, 0}, {0.5f, 1}};
    EXPECT_TRUE(IsRed(Seen({0, 1, 0})));
    EXPECT_TRUE(IsRed(Seen({0, 1, 0}, &second)));
    second.cullingMask = Layers::Mask(Layers::Default);
    EXPECT_TRUE(IsRed(Seen({0, 1, 0})));
    EXPECT_FALSE(IsRed(Seen({0, 1, 0}, &second)));

    // Goes to the screen and back through a viewport of half the width. The ray meets the floor
    // where its height is zero, at a distance of -origin.y / direction.y.
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint({3, 0, 4}));
    EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), Vec3(3, 0, 4)), 0.01f);
}

TEST_F(Drawing, ABurstOfParticlesAndADebugLineShowAndGo) {
    const Image bare = Picture();
    auto& puff = Object::Create("Puff").SetPosition({0, 3, 0}).Add<ParticleSystem>();
    // Size and colour are set after the component was added, and must still apply to the burst.
    puff.startSize = 2;
    puff.startColor = Red;
    EXPECT_TRUE(IsRed(Seen({0, 3, 0})));
    Wait(puff.lifetime + 0.1f);
    {
        // The subscription ends with this block, so the last picture has no line.
        const Subscription gizmo = DebugDraw::OnDrawEvent.Subscribe([] {
            DebugDraw::Ray({-5, 1, 0}, {10, 0, 0}, Red);
        });
        EXPECT_GT(DifferingPixels(bare, Picture()), 80);
    }
    EXPECT_EQ(DifferingPixels(bare, Picture()), 0);
}

TEST_F(Drawing, TheInterfaceIsClippedUprightAndSharpAtAnyRenderScale) {
    QualitySettings::renderScale = 0.25f;
    auto image = std::make_shared<Image>(1, 2);
    image->Set(0, 0, Red);
    image->Set(0, 1, Blue);
    const Subscription drawn = DrawList::OnDrawEvent.Subscribe([&](DrawList& list) {
        // The clip ends at x = 21: column 20 is the last one drawn. The image has red above blue,
        // so a flipped picture would swap the two colours.
        list.PushClip({{0, 0}, {21, 200}});
        list.AddRect({{10, 10}, {100, 100}}, {}, image);
    });
    EXPECT_EQ(Picture().Get(20, 12), Red);
    EXPECT_EQ(Picture().Get(20, 108), Blue);
    EXPECT_FALSE(IsRed(Picture().Get(21, 12)));
    image->Set(0, 0, Blue);
    // The pixels changed behind the same pointer; the raised revision marks them as new.
    ++image->revision;
    EXPECT_EQ(Picture().Get(20, 12), Blue);
}

TEST_F(Drawing, TheSceneIsNotDrawnUnderACoverOfTheWholeScreenButShowsThroughAGap) {
    const Vec3 block(0, 1, 0);
    AddBlock({0, 0, 0}, Vec3(3), {.baseColor = Red});
    Settle();
    Rect cover = Screen::Area();
    const Subscription drawn = DrawList::OnDrawEvent.Subscribe([&](DrawList& list) {
        list.AddRect(cover, Blue);
        list.AddCover(cover);
    });
    EXPECT_EQ(Seen(block), Blue);
    // Just the blue rectangle. With the scene drawn as well, floor and block alone bring 24
    // triangles.
    EXPECT_EQ(renderer->LastPicture().triangles, 2);
    const Int2 pixel = camera.WorldToScreenPoint(block);
    // The cover now ends right before the column of the probed pixel. The handler holds it by
    // reference, so the next picture uses the new size.
    cover.size.x = static_cast<float>(pixel.x);
    EXPECT_TRUE(IsRed(Seen(block)));
    EXPECT_GT(renderer->LastPicture().triangles, 20);
}

TEST_F(Drawing, APortraitFramesADormantModelOnAClearGround) {
    // The part stands far from the origin of the model, so the portrait has to be framed by what
    // is visible.
    const Template model("Model", [](Object& object) {
        object.AddChild("Part", {50, 9, 0}).Add<MeshRenderer>(Cube(), Material{.baseColor = Red});
    });
    const Image portrait = RenderPortrait(model.Prototype(), {.size = 32});
    EXPECT_TRUE(IsRed(portrait.Get(16, 16)));
    EXPECT_EQ(portrait.Get(16, 16).a, 1);
    EXPECT_EQ(portrait.Get(0, 0).a, 0);
    renderer.reset();
    // Without a renderer there is nothing to draw with, and the image comes back with no width.
    EXPECT_EQ(RenderPortrait(model.Prototype()).width, 0);
}

}  // namespace
}  // namespace hamletry
