#include "content/town/feedback.h"

#include "content/kit/kit.h"
#include "engine/render/particle_system.h"
#include "world/placement/placement_tool.h"

namespace hamletry {

Template Puff(float size, Color color) {
    return Template("Puff", [=](Object& object) {
        auto& dust = object.Add<ParticleSystem>();
        dust.count = 8 + static_cast<int>(7 * size);
        dust.lifetime = 0.65f;
        dust.spread = size * Vec3(0.45f, 0.1f, 0.45f);
        dust.velocity = size * 0.5f * Axis::Up;
        dust.scatter = size * Vec3(2.2f, 0.3f, 2.2f);
        dust.drag = 4;
        dust.startSize = size * 0.18f;
        dust.endSize = size * 0.4f;
        dust.startColor = color.WithAlpha(1);
        dust.endColor = color.WithAlpha(0);
    });
}

TileEffects& AddTileEffects(Object& object, const Sounds::Edit& sounds, float puffSize) {
    auto& effects = object.Add<TileEffects>();
    effects.audioSource = object.Add<AudioSource>();
    effects.placeSound = sounds.place;
    effects.removeSound = sounds.remove;
    effects.pitchMixMax = {0.94f, 1.12f};
    effects.particleEffectOnPlaceTemplate = Puff(puffSize);
    effects.particleEffectOnRemoveTemplate = Puff(puffSize, Color::Hex(0xD8CDB8));
    effects.yOffsetOnPlace = 0;
    effects.particleSystemDuration = 1;
    return effects;
}

GraphicalObjectEffects& AddBounce(Object& object) {
    auto& effects = object.Add<GraphicalObjectEffects>();
    effects.placeAnimationDuration = 0.35f;
    effects.placeEaseMode = Ease::OutBack;
    effects.removeAnimationDuration = 0.18f;
    effects.removeEaseMode = Ease::InQuad;
    effects.randomStartDelay = {0, 0.08f};
    effects.effectDuration = 1;
    return effects;
}

HighlightObject& AddHighlight(Object& object, MeshPtr mesh) {
    const Material material{.shading = Material::Shading::Unlit, .baseColor = AllowedColor, .castsShadows = false};
    auto& highlight = object.Add<HighlightObject>();
    highlight.meshes = {object.Add<MeshRenderer>(std::move(mesh), material)};
    return highlight;
}

HighlightObject& AddHighlighter(PlacementTool& tool, Object& parent, MeshPtr mesh) {
    HighlightObject& highlight = AddHighlight(parent.AddChild("Highlighter"), std::move(mesh));
    highlight.Owner().SetActive(false);
    tool.highlighters.emplace_back(highlight);
    tool.allowedColor = AllowedColor;
    tool.notAllowedColor = NotAllowedColor;
    tool.alreadyExistsColor = AlreadyExistsColor;
    return highlight;
}

MeshPtr MarkerFrame(Vec2 size) {
    const float rim = 0.06f * std::min(size.x, size.y);
    const Outline outer = ChamferedOutline(size, 2 * rim), inner = ChamferedOutline(size - 2 * rim, 1.4f * rim);
    Model frame = Patch(inner, Color().WithAlpha(0.35f));
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        frame += Patch({outer[i], outer[next], inner[next], inner[i]}, Color());
    }
    return frame.TwoSided().Build();
}

const MeshPtr& VoxelMarker() {
    static const MeshPtr marker = MarkerFrame({2.9f, 2.9f});
    return marker;
}

}  // namespace hamletry
