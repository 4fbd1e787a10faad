/*
 * Renders a model alone, without a background, into a small square image. Collect bakes the
 * enabled meshes into one geometry per style, Framing fits a parallel view around them, and the
 * painter fills an oversized target that Shrunk then averages down. With no geometry the result is
 * a blank image of the requested size.
 */
#include "engine/render/passes/portrait_studio.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

constexpr int Oversampling = 3;
using Parts = std::map<Style, Geometry>;

/// A prototype is never active, so each object is asked for its own switch only.
void Collect(const Object& object, Parts& parts) {
    // The object passed in is not asked whether it is active, only its descendants are; an
    // inactive child takes its whole subtree with it.
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        for (std::size_t part = 0; renderer && renderer->IsEnabled() && part < PartCount(*renderer); ++part)
            Bake(*renderer, part, object.LocalToWorld(),
                 parts[Style::Of(renderer->GetMaterials()[part], Layers::Default)]);
    }
    for (const Object* child : object.Children())
        if (child->IsActiveSelf()) Collect(*child, parts);
}

View Framing(const Parts& parts, Quat rotation) {
    const Quat toView = glm::inverse(rotation);
    // Starts inside out so that the first vertex sets both ends. Without a vertex it would stay
    // so, which is why Take returns early when there are no parts.
    Bounds seen{Vec3(1e9), Vec3(-1e9)};
    for (const auto& [style, geometry] : parts)
        for (const BakedVertex& vertex : geometry.vertices) seen.Encapsulate(toView * vertex.position);
    // The larger extent serves both axes, so nothing is stretched, and 4% is left as a margin.
    const float half = std::max(seen.Extents().x, seen.Extents().y) * 1.04f;
    const Vec3 low = seen.Center() - half, high = seen.Center() + half;
    const Mat4 projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - 1, seen.max.z + 1);
    return {projection * glm::mat4_cast(toView), Vec4(rotation * (seen.Center() + Axis::Back * 100.f), 1)};
}

Image Shrunk(const Image& large) {
    Image image(large.width / Oversampling, large.height / Oversampling);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < Oversampling * Oversampling; ++i)
                sum += large.pixels[(y * Oversampling + i / Oversampling) * large.width + x * Oversampling +
                                    i % Oversampling];
            // Colours were blended over black and so are already weighted by alpha. With 3 of 9
            // samples solid red, red and alpha both sum to 765: the colour is a full 1 and the
            // alpha 765 / 2295 = 1/3. The lower limit of 1 avoids dividing by zero in an empty
            // block.
            const Vec4 straight = sum / std::max(sum.a, 1.f);
            image.Set(x, y, {straight.r, straight.g, straight.b, sum.a / (255 * Oversampling * Oversampling)});
        }
    return image;
}

}  // namespace

Image PortraitStudio::Take(const Object& model, const PortraitView& pose) {
    Parts parts;
    Collect(model, parts);
    std::erase_if(parts, [](const auto& part) { return part.second.indices.empty(); });
    if (parts.empty()) return {pose.size, pose.size};
    // A list, because the pointers in `batches` must stay valid while more are added.
    std::list<Batch> owned;
    std::vector<Batch*> batches;
    for (const auto& [style, geometry] : parts)
        batches.emplace_back(&owned.emplace_back(Batch::Key{style}))->Add(geometry);

    target.Resize(Int2(pose.size * Oversampling));
    target.Bind();
    View view = Framing(parts, Euler({pose.pitch, pose.yaw, 0}));
    view.region.size = target.Size();
    // The sun turns with the pose's yaw, so the light falls from the same side of the picture at
    // any yaw.
    const Vec3 toSun = Euler({48, pose.yaw + 50, 0}) * Axis::Back;
    painter.Paint(view, batches, {.toSun = toSun, .sunlight = {0.8f, 0.68f, 0.5f}, .cutOut = true});
    return Shrunk(target.Read());
}

Image RenderPortrait(const Object& model, const PortraitView& view) {
    return PortraitStudio::current ? PortraitStudio::current->Take(model, view) : Image();
}

}  // namespace hamletry
