/*
 * Assembles the GLSL source for one mix of surface features. SurfaceShaderSource puts a 0 or 1
 * define for each feature in front of fixed text blocks, which hold the shared declarations, the
 * vertex stage, lighting helpers and three alternative fragment mains. The features pick one of
 * those: water, glass, or the solid stage for the rest. The vertex stage packs depth, shadow and
 * light-field coordinates into varyings that the fragment stages unpack.
 */
#include "engine/render/passes/surface_shader.h"

#include "engine/render/passes/sun_shadows.h"

namespace hamletry {
namespace {

// Entry n names bit n of SurfaceFeature, so both lists must keep the same order.
constexpr std::array FeatureNames{"TEXTURED", "PATTERNED", "SHADOWED", "IN_FIELD",  "BLENDED",
                                  "WATER",    "MIRRORING", "GLASS",    "HIGHLIGHT", "SCENERY"};

// The block must match ViewUniforms member for member, since its bytes are uploaded as they are.
// Having only mat4 and vec4 members, it needs no padding under std140.
constexpr const char* Shared = R"(
layout(std140) uniform View {
    mat4 worldToClip, worldToShadow;
    vec4 eyeAndTime, toSunAndShadowTexel, sunAndCreases, fillAbove, fillBelow, skyAndCoverage;
    vec4 fieldOrigin, fieldScale, waterMin, waterMax, deepWater, viewport;
};
VARYING vec4 tint;           // A solid's alpha is its depth under water.
VARYING vec4 paintAndShine;
VARYING vec4 shadowAndSun;   // The place in the shadow map, and how squarely the sun falls.
VARYING vec4 fieldAndUp;     // The place in the light field, and how much of the sky it faces.
#if WATER || GLASS
VARYING vec3 toEye;
VARYING vec3 facing;
#endif
)";

// A solid vertex 2 below the water's surface gets alpha 2; one outside the water's box gets -1,
// which later clamps to no tint. The shadow lookup is moved two texels along the normal to keep a
// surface out of its own shadow. The field is read 0.8 in front of a surface, where the air is and
// not the wall itself. The last component is 1 for a face turned up, 0.5 for a wall and 0 for one
// turned down.
constexpr const char* VertexStage = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndShine;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 paint;

void main() {
    vec3 normal = normalAndShine.xyz;
    gl_Position = worldToClip * vec4(position, 1.0);
    tint = color;
#if !BLENDED
    bool inWater = clamp(position.xz, waterMin.xz, waterMax.xz) == position.xz && position.y >= waterMin.y;
    tint.a = inWater ? waterMax.y - position.y : -1.0;
#endif
    paintAndShine = vec4(paint, normalAndShine.w);
    vec3 lifted = position + normal * (2.0 * toSunAndShadowTexel.w);
    shadowAndSun = vec4((worldToShadow * vec4(lifted, 1.0)).xyz, dot(normal, toSunAndShadowTexel.xyz));
    // Water looks for its shore under the surface, where bridges do not count.
    float reach = WATER == 1 ? -0.3 : 0.8;
    fieldAndUp = vec4((position + normal * reach - fieldOrigin.xyz) * fieldScale.xyz, normal.y * 0.5 + 0.5);
#if WATER || GLASS
    toEye = eyeAndTime.xyz - position;
    facing = normal;
#endif
}
#endif
)";

// The FRAGMENT condition opened here is closed at the end of GlassStage, so the blocks between
// belong together. Field squares and scales its colour: a stored 0.5 means a light of 1, and a
// stored 1 means 4. Its alpha is 0 when creases are off, which also removes the water's shore.
// Shoulder leaves values up to 0.8 alone and brings 1.2 down to 1.2 - 0.16 * 1.25 = 1.0.
constexpr const char* Lighting = R"(
#ifdef FRAGMENT
uniform sampler2DArray paints;
uniform sampler2DShadow shadows;
uniform sampler3D field;
uniform sampler2D mirror;

float Sunlit(vec2 offset) {
#if SHADOWED
    return texture(shadows, shadowAndSun.xyz + vec3(offset / float(SHADOW_RESOLUTION), 0.0));
#else
    return 1.0;
#endif
}

float SoftlySunlit() {
    float spread = SCENERY == 1 ? 1.7 : 1.0;
    return (Sunlit(spread * vec2(-1.1, -0.5)) + Sunlit(spread * vec2(1.0, -0.7)) + Sunlit(spread * vec2(0.1, 1.2))) / 3.0;
}

// The lamps' light, and how crowded the place is.
vec4 Field() {
#if IN_FIELD
    vec4 texel = texture(field, fieldAndUp.xyz);
    return vec4(texel.rgb * texel.rgb * 4.0, texel.a * sunAndCreases.w);
#else
    return vec4(0.0);
#endif
}

// Eases bright colours into white instead of cutting them off.
vec3 Shoulder(vec3 color) {
    vec3 over = clamp(color - 0.8, 0.0, 0.4);
    return color - over * over * 1.25;
}
)";

constexpr const char* SolidStage = R"(
#if !WATER && !GLASS
uniform vec4 opacity;

// As in a photograph of a miniature, scenery goes out of focus away from the water.
float Defocus() {
#if SCENERY
    vec2 place = fieldAndUp.xz / fieldScale.xz + fieldOrigin.xz;
    return clamp(distance(place, clamp(place, waterMin.xz, waterMax.xz)) * 0.03 - 0.2, 0.0, 1.0);
#else
    return 0.0;
#endif
}

void main() {
    vec4 color = tint;
#if TEXTURED
    vec4 texel = texture(paints, paintAndShine.xyz);
    color *= BLENDED == 1 ? texel : vec4(texel.rgb, 1.0);
#elif PATTERNED
    color.rgb *= 2.0 * texture(paints, paintAndShine.xyz).rgb;
#endif
#if HIGHLIGHT
    pixel = vec4(color.rgb * (0.72 + 0.22 * fieldAndUp.w + 0.1 * shadowAndSun.w), color.a * opacity.a);
#else
    float grey = dot(color.rgb, vec3(0.35, 0.5, 0.15));
    color.rgb = mix(color.rgb, vec3(grey), fillAbove.w * (1.0 - abs(paintAndShine.w)));
    vec4 around = Field();
    // An open wall is crowded by itself alone, to about a fifth.
    float open = clamp(1.62 - 3.1 * around.a, 0.3, 1.0);
    float sun = clamp(shadowAndSun.w, 0.0, 1.0);
    sun *= (1.5 - 0.5 * sun) * SoftlySunlit() * (0.6 + 0.4 * open);
    vec3 light = mix(fillBelow.rgb, fillAbove.rgb, fieldAndUp.w) * open + sunAndCreases.rgb * sun + around.rgb;
#if !BLENDED
    color.rgb = mix(color.rgb, deepWater.rgb, clamp(color.a * 0.45, 0.0, deepWater.a));
    color.a = max(0.5 + 0.5 * (max(paintAndShine.w, 0.0) - Defocus()), skyAndCoverage.a);
#endif
    pixel = vec4(Shoulder(color.rgb * mix(sqrt(light), vec3(1.06), abs(paintAndShine.w))), color.a);
#endif
}
#endif
)";

// The second sheet is sampled with its axes swapped, so its two slopes are swapped back by `grba`.
// By the time the clock wraps at 1000, the sheets have drifted by 16 and 10, and by 8 and 18, all
// whole numbers, so a texture repeating every unit does not jump. `level` is 1 on flat water and 0
// on a vertical fall, which therefore gets no gloss, glint or shore. The mirror's colour is added
// as already weighted by its alpha, so where it holds nothing the water keeps its own colour.
constexpr const char* WaterStage = R"(
#if WATER
// Two sheets of ripples drift across each other: their slope, their height and their bright net.
vec4 Ripples() {
    float time = eyeAndTime.w;
    vec2 at = paintAndShine.xy;
    return texture(paints, vec3(at + time * vec2(0.016, 0.010), 0.0)) +
           texture(paints, vec3(at.yx * 0.73 - time * vec2(0.008, 0.018), 0.0)).grba - vec4(1.0, 1.0, 1.0, 0.0);
}

float Crest(float lap, float at) { return 1.0 - smoothstep(0.01, 0.05, abs(lap - at)); }

void main() {
    vec4 ripples = Ripples();
    vec4 around = Field();
    float level = clamp(facing.y, 0.0, 1.0);
    vec3 normal = normalize(facing + vec3(ripples.x, 0.0, ripples.y) * 0.3 * level);
    vec3 view = normalize(toEye);
    float sun = Sunlit(ripples.xy * 6.0) * 0.65 + 0.35;
    // The warm sun would turn teal water green.
    vec3 sunlight = mix(sunAndCreases.rgb, sunAndCreases.ggg, 0.6);
    float sunward = 0.62 + 0.5 * dot(normal - facing, toSunAndShadowTexel.xyz);
    vec3 light = sqrt(fillAbove.rgb + sunlight * (sun * sunward) + around.rgb);

    // A pond is crowded by its own bed all over, so only the sea has a shore.
    float onSea = step(abs(eyeAndTime.y - toEye.y - waterMax.y), 0.05) * level;
    float shore = clamp(around.a * 3.35, 0.0, 1.0) * onSea;
    float lap = shore + ripples.z * 0.16 + 0.04 * sin(eyeAndTime.w * 1.3 + ripples.z * 5.0);
    // Foam is a crest with lace behind it: a narrow canal is shore from wall to wall, and must not turn white.
    float lace = smoothstep(0.76, 0.9, lap) * (0.12 + 0.6 * smoothstep(0.45, 1.0, ripples.w));
    float foam = lace + 0.75 * Crest(lap, 0.76) + 0.4 * Crest(lap, 0.48);
    float net = smoothstep(0.75, 1.35, ripples.w) * (0.08 + 0.2 * level) * sun;
    vec3 color = mix(tint.rgb, vec3(0.6, 0.96, 0.88), shore * (2.0 - shore) * 0.42);
    color = mix(color, vec3(1.0, 1.1, 1.05), min(foam * 0.8 + net, 1.0)) * light;

    float grazing = 1.0 - clamp(dot(normal, view), 0.0, 1.0);
    float gloss = (0.06 + 0.5 * grazing * grazing * grazing) * level;
    color = mix(color, skyAndCoverage.rgb, gloss);
#if MIRRORING
    vec4 mirrored = texture(mirror, (gl_FragCoord.xy - viewport.xy) * viewport.zw + ripples.xy * 0.014);
    float strength = (0.36 + 0.6 * gloss) * onSea * (1.0 - 0.7 * shore);
    color = color * (1.0 - strength * mirrored.a) + mirrored.rgb * vec3(0.9, 1.08, 1.12) * strength;
    // In the dark, lit windows gleam on the water in their own colour.
    float gleam = max(mirrored.r - mirrored.b - 0.05, 0.0) * max(0.85 - light.r, 0.0) * 4.5;
    color = mix(color, mirrored.rgb * vec3(1.0, 0.9, 0.7), min(gleam, 0.7) * onSea);
#endif
    float glint = smoothstep(0.9955, 0.9985, dot(normal, normalize(view + toSunAndShadowTexel.xyz)));
    color += sqrt(sunAndCreases.rgb) * (glint * sun * level * 0.35);
    pixel = vec4(Shoulder(color), min(tint.a + foam * 0.3 + gloss, 1.0));
}
#endif
)";

// Seen head-on, glass has only its tint's alpha; at a grazing angle up to 0.2 is added, and
// streaks add up to 0.13. The absolute value treats both sides of a pane alike.
constexpr const char* GlassStage = R"(
#if GLASS
void main() {
    vec3 view = normalize(toEye);
    float grazing = 1.0 - abs(dot(facing, view));
    // Slanting streaks, as of a window mirrored in it, slide along as the viewer moves.
    float slant = (view.x * facing.z - view.z * facing.x) * 9.0 + toEye.y * 0.12;
    float streaks = smoothstep(0.55, 0.9, sin(slant * 3.0) * sin(slant * 1.3 + 1.0));
    vec3 light = sqrt(fillAbove.rgb + sunAndCreases.rgb * (0.6 + 0.3 * shadowAndSun.w));
    pixel = vec4(Shoulder(tint.rgb * light), tint.a + 0.2 * grazing * grazing * grazing + 0.13 * streaks);
}
#endif
#endif
)";

}  // namespace

// For features = 13, TEXTURED, SHADOWED and IN_FIELD become 1 and the others 0. All names are
// always defined, because the stages also use them as numbers in expressions such as `WATER == 1`.
std::string SurfaceShaderSource(unsigned features) {
    std::string source = fmt::format("#define SHADOW_RESOLUTION {}\n", SunShadows::Resolution);
    for (std::size_t bit = 0; bit < FeatureNames.size(); ++bit)
        source += fmt::format("#define {} {}\n", FeatureNames[bit], features >> bit & 1);
    return source + Shared + VertexStage + Lighting + SolidStage + WaterStage + GlassStage;
}

}  // namespace hamletry
