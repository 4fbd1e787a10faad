/*
 * Draws a whole picture: it collects the interface, brings the pieces up to date, draws the scene
 * and lays the interface on top. `Draw` and `Capture` run the same pipeline and differ only in the
 * target. Within it the light and shadows are worked out once, then each camera adds its view to a
 * shared scene target, which is finished into the screen. When the scene is not seen, the plain
 * sky colour takes its place, but the pieces are still updated.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/light.h"
#include "engine/render/linear_color.h"
#include "engine/render/passes/finishing.h"
#include "engine/render/passes/overlay.h"
#include "engine/render/passes/portrait_studio.h"
#include "engine/render/passes/sun_shadows.h"
#include "engine/render/passes/water_mirror.h"
#include "engine/render/pieces/piece_store.h"
#include "engine/render/pieces/sprites.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

using Kind = gl::Target::Kind;

/// How far fine triangles are drawn at a detail bias of 1.
constexpr float DetailDistance = 140;

// Mesa's renderers that run on the processor go by these names. The context must be current, or
// `glGetString` returns null.
bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Illumination SceneIllumination() {
    Illumination light{.sky = SceneLighting::sky,
                       .water = SceneLighting::water,
                       .deepWater = SceneLighting::deepWater,
                       .creases = QualitySettings::depthTexture};
    // Only the first directional light counts as the sun; without one, `toSun` and `sunlight` keep
    // their defaults.
    const auto sun = std::ranges::find(Light::Live(), Light::Type::Directional, &Light::type);
    if (sun != Light::Live().end()) {
        light.toSun = -(*sun)->Owner().Forward();
        light.sunlight = Linear((*sun)->color * light.sky.sunTint) * (*sun)->intensity;
    }
    return light;
}

View ViewOf(const Camera& camera, Int2 targetSize) {
    View view(camera.ProjectionMatrix() * camera.ViewMatrix(), Vec4(camera.Owner().Position(), 1));
    const Vec2 size(targetSize);
    // A viewport is a fraction of the target: one at (0.5, 0) of size (0.5, 1) covers the right
    // 640 pixels of a 1280 by 720 target.
    view.region = gl::Region::Covering({camera.viewport.position * size, camera.viewport.size * size});
    view.layers = camera.cullingMask;
    view.fineDistance = DetailDistance * std::max(QualitySettings::lodBias, 0.25f);
    return view;
}

}  // namespace

/// The steps of one picture: shadows, each camera's mirror and view, the finish, and the interface.
class Renderer::Pipeline {
public:
    explicit Pipeline(bool multisampling) : multisampling(multisampling) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
    }

    void Draw(gl::Target& screen, Subject subject) {
        // First, because whoever fills the list may ask for portraits.
        DrawList list;
        DebugDraw::Collect(list);
        Guarded([&] { DrawList::OnDrawEvent.Raise(list); });

        // Counted from here, so portraits drawn while the list was filled do not show in
        // `LastPicture`.
        gl::tally = {};
        screen.Resize(Screen::size);
        // A loading screen hides the scene also for a moment after the town is whole.
        const bool seen = !Engine::hurry && subject == Subject::Everything && !list.Hides(Screen::Area());
        // Also behind a loading screen, or the whole town would be merged in one long stall after it.
        pieces.Update(seen);
        if (seen)
            DrawWorld(screen);
        else
            Clear(screen, SceneLighting::sky.color);
        overlay.Draw(list, screen);
        textures.DropUnused();
    }

    PieceStore pieces;
    gl::Target window{Kind::Window}, capture{Kind::Color};

private:
    static void Clear(const gl::Target& target, Color color) {
        target.Bind();
        glClearColor(color.r, color.g, color.b, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void DrawWorld(gl::Target& screen) {
        scene.Resize(glm::round(Vec2(Screen::size) * std::clamp(QualitySettings::renderScale, 0.25f, 2.f)));
        const bool glows = DrawScene(Illuminate());
        if (QualitySettings::postProcessing)
            finishing.Polish(scene, screen, glows);
        else
            finishing.Copy(scene, screen);
    }

    Illumination Illuminate() {
        Illumination light = SceneIllumination();
        light.field = &pieces.Field();
        // Taken even when no shadows are drawn, or the list would go on growing. Those changes are
        // then lost to the shadows, hence `Invalidate` below.
        const std::vector<Bounds> changes = pieces.TakeChangedCasters();
        if (QualitySettings::shadowDistance > 0 && light.sunlight != Vec3(0)) {
            shadows.Update(light.toSun, pieces.Still(), pieces.Moving(), changes);
            light.shadows = &shadows;
        } else {
            shadows.Invalidate();
        }
        return light;
    }

    bool DrawScene(const Illumination& light) {
        std::vector<Camera*> cameras = Camera::Live();
        // Sorts a copy, so the roster stays as it is; cameras of equal depth keep their order in
        // it.
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
        gl::Target& target = multisampling && QualitySettings::postProcessing ? multisampled : scene;
        target.Resize(scene.Size());
        // If the lowest camera does not fill the target, the last picture would show through
        // around the views.
        if (cameras.empty() || cameras.front()->viewport != Rect{{0, 0}, {1, 1}}) Clear(target, light.sky.color);
        bool glows = false;
        // `|=` draws every camera even after one has reported a glow, where `||` would skip the
        // rest.
        for (const Camera* camera : cameras) glows |= DrawCamera(*camera, light, target);
        if (&target != &scene) target.CopyTo(scene, {{0, 0}, scene.Size()});
        return glows;
    }

    // `light` is a copy, so the mirror and the dropped shadows hold for this camera alone.
    bool DrawCamera(const Camera& camera, Illumination light, const gl::Target& target) {
        const View view = ViewOf(camera, target.Size());
        if (view.region.IsEmpty()) return false;
        std::vector<Batch*> batches = pieces.Still();
        batches.insert(batches.end(), pieces.Moving().begin(), pieces.Moving().end());
        if (QualitySettings::reflections) light.mirror = mirror.Draw(painter, view, batches, light);
        if (shadows.DistanceFrom(camera.Owner().Position()) > QualitySettings::shadowDistance) light.shadows = nullptr;
        // Added after the mirror was drawn, so water reflects no particles or debug lines.
        sprites.Gather(camera, batches);
        target.Bind();
        return painter.Paint(view, batches, light);
    }

    // The order of these members matters: `multisampling` is read by initializers below it, and
    // `textures` must outlive the painter and the overlay that are built on it.
    const bool multisampling;
    gl::TextureCache textures{multisampling};
    Sprites sprites;
    SunShadows shadows;
    Painter painter{textures};
    WaterMirror mirror;
    PortraitStudio studio{painter};
    Finishing finishing{!multisampling};
    Overlay overlay{textures};
    gl::Target scene{Kind::ColorAndDepth}, multisampled{Kind::Multisampled};
};

Renderer::Renderer() : Renderer(IsSoftware() ? Edges::Filtered : Edges::Multisampled) {}

Renderer::Renderer(Edges edges) : pipeline(std::make_unique<Pipeline>(edges == Edges::Multisampled)) {}

// Defined here because `unique_ptr` needs the complete `Pipeline` to delete it.
Renderer::~Renderer() = default;

void Renderer::Prepare() { pipeline->pieces.Update(!Engine::hurry); }

void Renderer::Draw(Subject subject) { pipeline->Draw(pipeline->window, subject); }

Image Renderer::Capture(Subject subject) {
    pipeline->Draw(pipeline->capture, subject);
    return pipeline->capture.Read();
}

Renderer::Statistics Renderer::LastPicture() const { return {gl::tally.calls, gl::tally.triangles}; }

}  // namespace hamletry
