/*
 * Brings the scene to the screen, either as it is or polished. Polish first shrinks the scene into
 * small targets, one for the blurred distance and one for the halos, and a last pass over the
 * full-size scene mixes them in. The scene's alpha sets how much a pixel gives to each of the
 * small pictures. These stay bound to units 1 and 2, while Run takes unit 0 for its source. The
 * scene's colours must be in a texture, so a multisampled one has to be resolved before.
 */
#include "engine/render/passes/finishing.h"

#include "engine/render/passes/full_view.h"

namespace hamletry {
namespace {

constexpr int SmallRows = 180;

constexpr const char* PlainCopy = R"(
uniform sampler2D source;
void main() { pixel = vec4(texture(source, uv).rgb, 1.0); }
)";

// Smooths a stair step by shifting the look-up across it by less than half a pixel. RunOfEdge
// probes 1, 2 and 4 texels along the edge for its end, hence the clamp that stays 4 texels clear
// of the border. With the ends at 0.5 and 1.5, the lean is 0.5 - 0.5 / 2 = 0.25. The defocused
// colour is divided by its alpha to undo the weighting in `Gather`; where the scene's alpha is one
// half it has no part. Halos fill up what is missing to white, so they cannot exceed it.
constexpr const char* Polishing = R"(
uniform sampler2D source, defocused, halo;
uniform vec4 texel;

// Single texels of one channel cost a software renderer a fifth of a filtered look-up.
float Green(ivec2 at) { return texelFetch(source, at, 0).g; }

// How far an edge runs on in one direction, and which way the brightness goes where it ends.
vec2 RunOfEdge(ivec2 at, ivec2 across, ivec2 along, float pair, float tolerance) {
    float near = Green(at + along) + Green(at + along + across) - pair;
    float middle = Green(at + along * 2) + Green(at + along * 2 + across) - pair;
    float far = Green(at + along * 4) + Green(at + along * 4 + across) - pair;
    vec2 run = abs(far) > tolerance ? vec2(3.0, far) : vec2(7.0, 0.0);
    if (abs(middle) > tolerance) run = vec2(1.5, middle);
    return abs(near) > tolerance ? vec2(0.5, near) : run;
}

// How many pixels to lean across an edge to make a slope of its stair step.
vec2 LeanAcrossEdge() {
    ivec2 own = ivec2(uv * texel.zw), at = clamp(own, ivec2(4), ivec2(texel.zw) - 5);
    float here = Green(at);
    vec2 ahead = vec2(Green(at + ivec2(1, 0)), Green(at + ivec2(0, 1))) - here;
    vec2 behind = vec2(Green(at - ivec2(1, 0)), Green(at - ivec2(0, 1))) - here;
    vec2 strength = abs(ahead + behind) + max(abs(ahead), abs(behind));
    vec2 across = strength.x > strength.y ? vec2(1, 0) : vec2(0, 1);
    ivec2 along = ivec2(across.yx);
    float rise = dot(ahead, across), fall = dot(behind, across);
    if (abs(fall) > abs(rise)) { rise = fall; across = -across; }

    vec2 one = RunOfEdge(at, ivec2(across), along, 2.0 * here + rise, abs(rise) * 0.5);
    vec2 other = RunOfEdge(at, ivec2(across), -along, 2.0 * here + rise, abs(rise) * 0.5);
    vec2 nearer = one.x < other.x ? one : other;
    float slope = nearer.y * rise > 0.0 ? 0.5 - nearer.x / (one.x + other.x) : 0.0;
    float speck = abs(dot(ahead + behind, vec2(0.25))) / (abs(rise) + 0.001);
    return abs(rise) > 0.035 && at == own ? across * max(slope, speck * 0.45) : vec2(0.0);
}

void main() {
    vec4 scene = texture(source, SMOOTH_EDGES ? uv + LeanAcrossEdge() * texel.xy : uv), soft = texture(defocused, uv);
    vec3 color = mix(scene.rgb, soft.rgb / max(soft.a, 0.01), clamp(min(1.0 - 2.0 * scene.a, soft.a * 5.0 - 0.3), 0.0, 1.0));
    if (HALOS) color += (1.0 - color) * texture(halo, uv).rgb * vec3(0.95, 0.56, 0.3);
    vec2 fromCenter = uv - 0.5;
    float edge = dot(fromCenter, fromCenter);
    pixel = vec4(color * (1.0 - edge * (0.1 + edge) * vec3(0.56, 0.64, 0.62)), 1.0);
}
)";

/// Shrinks the scene, weighting each pixel by `SHARE` of its alpha, so that the rest does not bleed into the result.
constexpr const char* Gather = R"(
uniform sampler2D source;
uniform vec4 texel;
vec4 Share(float x, float y) {
    vec4 color = texelFetch(source, ivec2((uv + vec2(x, y) * texel.xy) * texel.zw), 0);
    return vec4(color.rgb, 1.0) * max(SHARE(color.a), 0.0);
}
void main() {
    pixel = (Share(-0.375, -0.125) + Share(0.125, -0.375) + Share(0.375, 0.125) + Share(-0.125, 0.375) +
             Share(-0.375, 0.375) + Share(0.375, -0.375) + Share(-0.125, -0.125) + Share(0.125, 0.125)) / 8.0;
}
)";

constexpr const char* Soften = R"(
uniform sampler2D source;
uniform vec4 texel;
vec4 At(float x, float y) { return texture(source, uv + vec2(x, y) * texel.xy); }
void main() { pixel = (At(-0.4, -0.4) + At(0.4, -0.4) + At(-0.4, 0.4) + At(0.4, 0.4)) / 4.0; }
)";

// The weights of the eight look-ups add up to 1. Their offsets fall between texels, so linear
// filtering blends two neighbours in one look-up. It runs along one axis at a time, the other
// being 0 in `texel`.
constexpr const char* Blur = R"(
uniform sampler2D source;
uniform vec4 texel;
vec4 Pair(float away) { return texture(source, uv + texel.xy * away) + texture(source, uv - texel.xy * away); }
void main() { pixel = Pair(0.65) * 0.29 + Pair(2.4) * 0.145 + Pair(4.35) * 0.05 + Pair(6.3) * 0.015; }
)";

// The flags are written as `true` and `false`, which GLSL takes as constants.
std::string PolishingShader(bool smoothEdges, bool halos) {
    return fmt::format("#define SMOOTH_EDGES {}\n#define HALOS {}\n", smoothEdges, halos) + FullViewShader(Polishing);
}

// The two targets must differ, since GL leaves it undefined to sample a texture that is being
// drawn into. Blending is off because alpha carries data here. In the shaders, `texel.xy` is the
// step given by the caller and `texel.zw` the size of the source.
void Run(const gl::Program& program, const gl::Target& from, const gl::Target& to, Vec2 texel) {
    to.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    from.Texels().Bind(0);
    program.Use().Set("texel", Vec4(texel, from.Size()));
    DrawFullView();
}

Vec2 TexelOf(const gl::Target& target) { return 1.f / Vec2(target.Size()); }

}  // namespace

// The two shares part the scene at an alpha of one half, where both come to 0 once clamped. For
// the distance, 0.375 and less count in full; for the glow, 1 weighs 5.6 - 2.85 = 2.75.
Finishing::Finishing(bool smoothEdges)
    : copy(FullViewShader(PlainCopy)),
      polish(PolishingShader(smoothEdges, false), {"source", "defocused"}),
      polishWithHalos(PolishingShader(smoothEdges, true), {"source", "defocused", "halo"}),
      gatherDistant("#define SHARE(a) min(4.0 - 8.0 * a, 1.0)\n" + FullViewShader(Gather)),
      gatherGlow("#define SHARE(a) (5.6 * a - 2.85)\n" + FullViewShader(Gather)),
      soften(FullViewShader(Soften)),
      blur(FullViewShader(Blur)) {}

void Finishing::Copy(const gl::Target& scene, const gl::Target& screen) const { Run(copy, scene, screen, {}); }

void Finishing::Polish(const gl::Target& scene, const gl::Target& screen, bool halos) {
    // Multiplies before it divides, as these are integers: 1920 by 1080 becomes 320 by 180. The
    // scene needs a size by now, since its height is the divisor.
    for (gl::Target* target : {&defocused, &halo, &scratch}) target->Resize(scene.Size() * SmallRows / scene.Size().y);
    const Vec2 texel = TexelOf(scratch);
    Run(gatherDistant, scene, scratch, texel);
    // Frees `scratch`, which the sideways blur of the halos writes to next.
    Run(soften, scratch, defocused, texel);
    defocused.Texels().Bind(1);
    if (halos) {
        Run(gatherGlow, scene, halo, texel);
        Run(blur, halo, scratch, texel * Vec2(1, 0));
        Run(blur, scratch, halo, texel * Vec2(0, 1));
        halo.Texels().Bind(2);
    }
    Run(halos ? polishWithHalos : polish, scene, screen, TexelOf(scene));
}

}  // namespace hamletry
