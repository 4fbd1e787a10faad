#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/image.h"

namespace hamletry {

class DrawList;

/// Outlines and labels over the scene, for the developers' tools. They are drawn from `OnDrawEvent` and last for that
/// one picture.
class DebugDraw {
public:
    struct Segment {
        Vec3 from, to;
        Color color;
    };

    /// Raised for each picture, and only when one is drawn.
    static inline Event<> OnDrawEvent;

    static void Line(Vec3 from, Vec3 to, Color color) { lines.push_back({from, to, color}); }
    static void Ray(Vec3 origin, Vec3 direction, Color color) { Line(origin, origin + direction, color); }
    static void Cube(Vec3 center, Vec3 size, Color color);
    static void Sphere(Vec3 center, float radius, Color color);
    /// A line of text (see `Font::Rasterize`) that keeps its size, centred on a point as the main camera sees it.
    static void Label(Vec3 position, const ImagePtr& text, Color color = {});

    /// For the renderer: asks for this picture's shapes, and adds its labels to `list`.
    static void Collect(DrawList& list);
    static const std::vector<Segment>& Lines() { return lines; }

private:
    static inline std::vector<Segment> lines;
    static inline DrawList* labels = nullptr;
};

}  // namespace hamletry
