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
void main() {
    vec3 color = texture(source, uv).rgb;
#ifdef HALOS
    color += (1.0 - color) * sqrt(texture(halo, uv).rgb) * vec3(0.62, 0.5, 0.34);
#endif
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
void main() { pixel = vec4((Glow(-0.25, -0.25) + Glow(0.25, -0.25) + Glow(-0.25, 0.25) + Glow(0.25, 0.25)) / 4.0, 1.0); }
)";

constexpr const char* Blur = R"(
uniform sampler2D source;
uniform vec4 texel;
vec4 Pair(float away) { return texture(source, uv + texel.xy * away) + texture(source, uv - texel.xy * away); }
void main() { pixel = Pair(0.65) * 0.29 + Pair(2.4) * 0.145 + Pair(4.35) * 0.05 + Pair(6.3) * 0.015; }
)";

void Run(const gl::Program& program, const gl::Target& from, const gl::Target& to, Vec2 texel) {
    to.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    from.Texels().Bind(0);
    program.Use().Set("texel", Vec4(texel, 0, 0));
    DrawFullView();
}

Vec2 TexelOf(const gl::Target& target) { return 1.f / Vec2(target.Size()); }

}  // namespace

Finishing::Finishing()
    : copy(FullViewShader(PlainCopy)),
      polish(FullViewShader(Polishing)),
      polishWithHalos("#define HALOS\n" + FullViewShader(Polishing), {"source", "halo"}),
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
