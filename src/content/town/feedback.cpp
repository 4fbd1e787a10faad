/*
 * Sets up the components that answer an edit and models the markers that show where one would
 * land. Effects are plain settings on components added to the given object. Markers start as
 * meshes, pass through `AddHighlight` to get an unlit, tintable material, and go through
 * `AddHighlighter` when a placement tool is to own them.
 */
#include "content/town/feedback.h"

#include <functional>

#include "content/kit/kit.h"
#include "engine/render/particle_system.h"
#include "world/placement/placement_tool.h"

namespace hamletry {

Template Puff(float size, Color color) {
    // Captures by value, since the builder can run after `Puff` has returned.
    return Template("Puff", [=](Object& object) {
        auto& dust = object.Add<ParticleSystem>();
        // The cast drops the fraction: size 3 gives 8 + 21 = 29 particles, and size 0.5 gives 8 +
        // 3 = 11.
        dust.count = 8 + static_cast<int>(7 * size);
        dust.lifetime = 0.65f;
        dust.spread = size * Vec3(0.45f, 0.1f, 0.45f);
        dust.velocity = size * 0.5f * Axis::Up;
        dust.scatter = size * Vec3(2.2f, 0.3f, 2.2f);
        dust.drag = 4;
        dust.startSize = size * 0.18f;
        dust.endSize = size * 0.4f;
        dust.startColor = color.WithAlpha(1);
        // The same colour at zero alpha, so that the dust fades without changing hue.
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
    // Longer than the 0.65 that the dust of a puff lives; keep it so if either changes.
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
    // Leaves room for the longest start delay and the place animation together, 0.08 + 0.35 =
    // 0.43.
    effects.effectDuration = 1;
    return effects;
}

HighlightObject& AddHighlight(Object& object, MeshPtr mesh) {
    const Material material{.shading = Material::Shading::Unlit, .baseColor = AllowedColor, .castsShadows = false};
    auto& highlight = object.Add<HighlightObject>();
    // The renderer has to be listed here as well as added, since this list is what ties it to the
    // highlight.
    highlight.meshes = {object.Add<MeshRenderer>(std::move(mesh), material)};
    return highlight;
}

HighlightObject& AddHighlighter(PlacementTool& tool, Object& parent, MeshPtr mesh) {
    HighlightObject& highlight = AddHighlight(parent.AddChild("Highlighter"), std::move(mesh));
    highlight.Owner().SetActive(false);
    // Adds to the list, so a tool can have several highlighters. The colours below are simply set
    // again each time.
    tool.highlighters.emplace_back(highlight);
    tool.allowedColor = AllowedColor;
    tool.notAllowedColor = NotAllowedColor;
    tool.alreadyExistsColor = AlreadyExistsColor;
    return highlight;
}

namespace {

/// The band between two outlines of as many corners.
Model Band(const Outline& outer, const Outline& inner, Paint paint) {
    Model band;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        // Wraps round to close the ring: with eight corners, the last one, 7, joins corner 0.
        // `inner` is read at the same indices, so it needs at least as many corners as `outer`, in
        // matching order.
        const std::size_t next = (i + 1) % outer.size();
        band += Patch({outer[i], outer[next], inner[next], inner[i]}, paint);
    }
    return band;
}

}  // namespace

MeshPtr MarkerFrame(Vec2 size) {
    // A dark edge keeps the pale rim clear against grass, stone and water, from afar too.
    const float rim = 0.08f * std::min(size.x, size.y), edge = 0.4f * rim;
    // For a size of 2.9 the rim is 0.232 and the edge 0.0928. The contour is then 3.0856 wide, a
    // little more than a voxel's 3, and the inner sheet 2.436. The chamfers shrink inwards too,
    // from 0.5568 through 0.464 to 0.3248, which keeps the bands even at the corners.
    const Outline contour = ChamferedOutline(size + 2 * edge, 2 * rim + edge), outer = ChamferedOutline(size, 2 * rim),
                  inner = ChamferedOutline(size - 2 * rim, 1.4f * rim);
    const Model frame =
        Patch(inner, Color().WithAlpha(0.4f)) + Band(outer, inner, Color()) + Band(contour, outer, ContourColor);
    return frame.TwoSided().Build();
}

MeshPtr MarkerGhost(const Model& model, Vec3 at) {
    // Turned inside out, the larger copy shows only its far faces, so it rims the model instead of
    // covering it. Scaling must come before `At`: a model already moved to x = 10 would have its
    // contour pushed 1.2 further out.
    const Model contour = model.Scaled(1.12f).Painted(ContourColor).InsideOut();
    return (AsMarker(model) + contour).At(at).Build();
}

Model AsMarker(const Model& model) {
    // Undersides count as sides too, since their normals point down. A 45 degree slope has a
    // normal.y of about 0.71 and stays bright like a top.
    const auto isSide = [](Vec3, Vec3 normal) { return normal.y < 0.3f; };
    return model.Without(isSide).Painted(Color()) + model.Without(std::not_fn(isSide)).Painted(Color().Shaded(0.7f));
}

const MeshPtr& VoxelMarker() {
    // Built at the first call and then shared, so the returned reference stays valid.
    static const MeshPtr marker = MarkerFrame({2.9f, 2.9f});
    return marker;
}

}  // namespace hamletry
