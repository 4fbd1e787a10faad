#include "engine/render/passes/finishing.h"

#include "engine/render/passes/full_view.h"

namespace hamletry {
namespace {

constexpr int HaloRows = 180;

constexpr const char* PlainCopy = R"(
uniform sampler2D source;
void main() { pixel = vec4(texture(source, uv).rgb, 1.0); }
)";

constexpr const char* Polishing = R"(
uniform sampler2D source, halo;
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
    vec3 color = texture(source, SMOOTH_EDGES ? uv + LeanAcrossEdge() * texel.xy : uv).rgb;
    if (HALOS) color += (1.0 - color) * texture(halo, uv).rgb * vec3(0.8, 0.62, 0.4);
    vec2 fromCenter = uv - 0.5;
    float edge = dot(fromCenter, fromCenter);
    pixel = vec4(color * (1.0 - edge * (0.12 + edge) * vec3(0.7, 0.76, 0.72)), 1.0);
}
)";

constexpr const char* GatherGlow = R"(
uniform sampler2D source;
uniform vec4 texel;
vec3 Glow(float x, float y) {
    vec4 color = texture(source, uv + vec2(x, y) * texel.xy);
    return color.rgb * color.a;
}
void main() { pixel = vec4((Glow(-0.25, -0.25) + Glow(0.25, -0.25) + Glow(-0.25, 0.25) + Glow(0.25, 0.25)) * 0.6, 1.0); }
)";

constexpr const char* Blur = R"(
uniform sampler2D source;
uniform vec4 texel;
vec4 Pair(float away) { return texture(source, uv + texel.xy * away) + texture(source, uv - texel.xy * away); }
void main() { pixel = Pair(0.65) * 0.29 + Pair(2.4) * 0.145 + Pair(4.35) * 0.05 + Pair(6.3) * 0.015; }
)";

std::string PolishingShader(bool smoothEdges, bool halos) {
    return fmt::format("#define SMOOTH_EDGES {}\n#define HALOS {}\n", smoothEdges, halos) + FullViewShader(Polishing);
}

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

Finishing::Finishing(bool smoothEdges)
    : copy(FullViewShader(PlainCopy)),
      polish(PolishingShader(smoothEdges, false)),
      polishWithHalos(PolishingShader(smoothEdges, true), {"source", "halo"}),
      gather(FullViewShader(GatherGlow)),
      blur(FullViewShader(Blur)) {}

void Finishing::Copy(const gl::Target& scene, const gl::Target& screen) const { Run(copy, scene, screen, {}); }

void Finishing::Polish(const gl::Target& scene, const gl::Target& screen, bool halos) {
    if (halos) SpreadHalos(scene);
    Run(halos ? polishWithHalos : polish, scene, screen, TexelOf(scene));
}

void Finishing::SpreadHalos(const gl::Target& scene) {
    for (gl::Target* target : {&halo, &halfBlurred}) target->Resize(scene.Size() * HaloRows / scene.Size().y);
    Run(gather, scene, halo, TexelOf(halo));
    Run(blur, halo, halfBlurred, TexelOf(halo) * Vec2(1, 0));
    Run(blur, halfBlurred, halo, TexelOf(halo) * Vec2(0, 1));
    halo.Texels().Bind(1);
}

}  // namespace hamletry
