/*
 * Draws one view into whichever target is bound. Paint drops unseen batches and sorts the rest by
 * pass, Begin clears the region and uploads the view's uniforms, and then solids, panorama,
 * blended surfaces and highlights follow in that order. Begin also records which light textures
 * are bound; FeaturesOf reads that record to choose a shader variant, so Begin must run before
 * PaintBatches.
 */
#include "engine/render/passes/painter.h"

#include <algorithm>

#include "engine/render/linear_color.h"
#include "engine/render/passes/full_view.h"
#include "engine/render/passes/sun_shadows.h"
#include "engine/render/passes/surface_shader.h"
#include "engine/render/pieces/light_field.h"
#include "engine/render/ripples.h"
#include "engine/time/time.h"

namespace hamletry {
namespace {

using Pass = Style::Pass;

/// Neither a halo nor a blur: see `Finishing`.
constexpr float PlainAlpha = 0.5f;

// The pixel is taken back to the world and turned into a heading and a height: looking along +z
// reads u = 0, along +x u = 0.25, and the horizon v = 0.5.
constexpr const char* Panorama = R"(
uniform mat4 clipToWorld;
uniform vec4 eye;
uniform sampler2D panorama;
void main() {
    vec4 point = clipToWorld * vec4(uv * 2.0 - 1.0, 0.9, 1.0);
    vec3 ray = normalize(point.xyz - eye.xyz * point.w);
    pixel = vec4(texture(panorama, vec2(fract(atan(ray.x, ray.z) / 6.283185), 0.5 + asin(ray.y) / 3.141593)).rgb, 0.0);
}
)";

ViewUniforms UniformsOf(const View& view, const Illumination& light) {
    // The ripples' clock is wound back now and then, while it is still precise; they repeat after this time.
    const auto time = static_cast<float>(std::fmod(Time::Now(), 1000.0));
    // Without water the deep-water alpha becomes 0, which caps the shader's underwater tint at
    // nothing.
    const bool hasWater = light.water.Size().y > 0;
    return {.worldToClip = view.worldToClip,
            .worldToShadow = light.shadows ? light.shadows->WorldToMap() : Mat4(1),
            .eyeAndTime = {Vec3(view.eye), time},
            .toSunAndShadowTexel = {light.toSun, light.shadows ? light.shadows->TexelSize() : 0},
            .sunAndCreases = {light.sunlight, light.creases},
            .fillAbove = {Linear(light.sky.fillFromAbove), light.sky.pallor},
            .fillBelow = {Linear(light.sky.fillFromBelow), 0},
            .skyAndCoverage = {Rgb(light.sky.color), light.cutOut},
            .fieldOrigin = {LightField::Origin, 0},
            .fieldScale = {1.f / Vec3(LightField::Size), 0},
            .waterMin = {light.water.min - 0.05f, 0},
            .waterMax = {light.water.max, 0},
            .deepWater = {Rgb(light.deepWater), hasWater ? light.deepWater.a : 0},
            .viewport = {view.region.position, 1.f / Vec2(view.region.size)}};
}

/// By pass. Solids go from near to far and the scenery last, so that hidden pixels are not shaded.
std::vector<Batch*> InDrawingOrder(const View& view, std::span<Batch* const> batches) {
    std::vector<Batch*> seen;
    std::ranges::copy_if(batches, std::back_inserter(seen), [&](const Batch* batch) { return view.Sees(*batch); });
    // False sorts before true, so within a pass shadow casters come first and upward-facing
    // batches last. Passes after the scenery share the distance 0, and the stable sort then keeps
    // their given order.
    std::ranges::stable_sort(seen, {}, [&](const Batch* batch) {
        const Style& style = batch->key.style;
        const Vec3 center = batch->GetBounds().Center();
        const float distance = style.pass <= Pass::Scenery ? glm::distance(center, Vec3(view.eye)) : 0;
        return std::tuple(style.pass, !style.castsShadows, batch->key.facing == Dir::Up, distance);
    });
    return seen;
}

}  // namespace

Painter::Painter(gl::TextureCache& textures)
    : textures(textures), panoramaProgram(FullViewShader(Panorama), {"panorama"}) {}

bool Painter::Paint(const View& view, std::span<Batch* const> batches, const Illumination& light) {
    const std::vector<Batch*> seen = InDrawingOrder(view, batches);
    // Relies on the sort by pass. A pass without batches yields an empty range: with glass but no
    // water, the solids end at the first glass.
    const auto startOf = [&](Pass pass) {
        return std::ranges::find_if(seen, [&](const Batch* batch) { return batch->key.style.pass >= pass; });
    };
    const std::span solids(seen.begin(), startOf(Pass::Water));
    Begin(view, light);
    PaintBatches(solids);
    glDepthMask(GL_FALSE);
    // Drawn before blending is enabled, because its alpha of 0 would make it vanish.
    if (light.sky.panorama && !light.cutOut) PaintPanorama(view, light.sky.panorama);
    glEnable(GL_BLEND);
    // The constant scales only the incoming alpha. Normally this pulls a pixel towards plain:
    // alpha 0.6 over a glowing 1.0 gives 0.6 * 0.5 + 1.0 * 0.4 = 0.7. In a cut-out the constant is
    // 1, so 0.6 over nothing stays 0.6 and coverage adds up.
    glBlendColor(0, 0, 0, light.cutOut ? 1 : PlainAlpha);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_CONSTANT_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    PaintBatches({startOf(Pass::Water), startOf(Pass::Highlight)});
    PaintHighlights({startOf(Pass::Highlight), seen.end()});
    return std::ranges::any_of(solids, &Batch::Glows);
}

void Painter::Begin(const View& view, const Illumination& light) {
    glViewport(view.region.position.x, view.region.position.y, view.region.size.x, view.region.size.y);
    // glClear ignores the viewport but obeys the scissor and the depth mask, so both are set
    // before it.
    view.region.Scissor();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Color background = light.cutOut ? Color{0, 0, 0} : light.sky.color;
    glClearColor(background.r, background.g, background.b, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const ViewUniforms values = UniformsOf(view, light);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
    // Starts from nothing for each view, or a variant could sample a shadow map or mirror left
    // over from the view before.
    availableFeatures = 0;
    const auto offer = [&](const gl::Texture* texture, int unit, unsigned feature) {
        if (!texture) return;
        texture->Bind(unit);
        availableFeatures |= feature;
    };
    offer(light.shadows ? &light.shadows->Texels() : nullptr, SurfaceUnit::Shadows, SurfaceFeature::Shadowed);
    offer(light.field ? &light.field->Texels() : nullptr, SurfaceUnit::Field, SurfaceFeature::InField);
    offer(light.mirror, SurfaceUnit::Mirror, SurfaceFeature::Mirroring);
}

void Painter::PaintPanorama(const View& view, const ImagePtr& panorama) {
    textures.Flat(panorama).Bind(0);
    panoramaProgram.Use().Set("clipToWorld", glm::inverse(view.worldToClip)).Set("eye", view.eye);
    DrawFullView();
}

/// They show faintly through whatever hides them, and win against a face that they lie on.
void Painter::PaintHighlights(std::span<Batch* const> batches) {
    // The offset pulls highlights towards the viewer, so a face that they lie on does not count as
    // hiding them. The first round draws only hidden parts and must not write depth: that would
    // move the stored depth back, and the second round would then paint them at full strength over
    // what hides them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -8);
    glDepthFunc(GL_GREATER);
    PaintBatches(batches, 0.22f);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    PaintBatches(batches);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::PaintBatches(std::span<Batch* const> batches, float opacity) {
    const Style* bound = nullptr;
    for (Batch* batch : batches) {
        const Style& style = batch->key.style;
        // Program, opacity and paint change only with the style. `bound` starts null, so each call
        // sets its own opacity even for a style that the previous call ended with.
        if (!bound || style != *bound) {
            const unsigned features = FeaturesOf(style);
            if (!programs.contains(features))
                programs.try_emplace(features, SurfaceShaderSource(features),
                                     std::initializer_list<const char*>{"paints", "shadows", "field", "mirror"});
            programs.at(features).Use().Set("opacity", Vec4(opacity));
            BindPaint(style);
            bound = &style;
        }
        batch->Draw();
    }
}

// Drops features that a pass has no use for, which keeps the number of programs down. A textured
// opaque style with shadows and a light field gives 1 | 4 | 8 = 13, whether or not there is a
// mirror.
unsigned Painter::FeaturesOf(const Style& style) const {
    using namespace SurfaceFeature;
    const unsigned paint = style.texture ? Textured : style.patterns ? Patterned : 0u;
    switch (style.pass) {
        case Pass::Opaque: return paint | (availableFeatures & ~Mirroring);
        case Pass::Scenery: return Scenery | paint | (availableFeatures & Shadowed);
        case Pass::Water: return Blended | Water | availableFeatures;
        case Pass::Blended: return Blended | paint | (availableFeatures & InField);
        case Pass::Glass: return Blended | Glass;
        case Pass::Highlight: return Blended | Highlight | paint;
    }
    return 0;
}

// Water reads a paint texture in every variant, so ripples stand in when its style has none.
void Painter::BindPaint(const Style& style) {
    if (style.texture || style.pass == Pass::Water)
        textures.Tiled(style.texture ? style.texture : Ripples()).Bind(SurfaceUnit::Paint);
    else if (style.patterns)
        textures.Tiled(style.patterns).Bind(SurfaceUnit::Paint);
}

}  // namespace hamletry
