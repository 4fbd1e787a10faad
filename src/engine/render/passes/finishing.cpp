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

float Brightness(vec4 color) { return color.r * 0.4 + color.g * 0.6; }
float BrightnessAt(vec2 pixelPlace) { return Brightness(texelFetch(source, ivec2(clamp(pixelPlace, vec2(0.0), texel.zw - 1.0)), 0)); }

// Follows an edge both ways to the ends of its stair step, and says how far to lean across it to make that a slope.
vec2 LeanAcrossEdge() {
    vec2 at = floor(uv * texel.zw) + 0.5;
    float here = BrightnessAt(at);
    vec2 ahead = vec2(BrightnessAt(at + vec2(1, 0)), BrightnessAt(at + vec2(0, 1))) - here;
    vec2 behind = vec2(BrightnessAt(at - vec2(1, 0)), BrightnessAt(at - vec2(0, 1))) - here;
    vec2 bend = abs(ahead + behind), jump = max(abs(ahead), abs(behind));
    vec2 across = bend.x + jump.x > bend.y + jump.y ? vec2(1, 0) : vec2(0, 1), along = across.yx;
    float rise = dot(ahead, across), fall = dot(behind, across);
    if (abs(fall) > abs(rise)) { rise = fall; across = -across; }

    bool isEdge = abs(rise) > 0.045;
    vec2 onEdge = at + across * 0.5, reach = vec2(0.0), change = vec2(0.0), going = vec2(1.0);
    for (float stride = 1.0; stride < 4.0; stride += 0.5) {
        reach += going * stride;
        change = vec2(Brightness(textureLod(source, (onEdge + along * reach.x) * texel.xy, 0.0)),
                      Brightness(textureLod(source, (onEdge - along * reach.y) * texel.xy, 0.0))) - here - rise * 0.5;
        going = step(abs(change), vec2(abs(rise) * 0.25));
        if (!isEdge || going.x + going.y == 0.0) break;
    }
    float nearerEnd = reach.x < reach.y ? change.x : change.y;
    float slope = nearerEnd * rise > 0.0 ? 0.5 - (min(reach.x, reach.y) - 0.5) / (reach.x + reach.y - 1.0) : 0.0;
    float speck = min(abs(dot(ahead + behind, vec2(0.25))) / max(abs(rise), 0.001), 1.0);
    return isEdge ? across * max(slope, speck * 0.45) * texel.xy : vec2(0.0);
}

void main() {
    vec3 color = texture(source, SMOOTH_EDGES ? uv + LeanAcrossEdge() : uv).rgb;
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
