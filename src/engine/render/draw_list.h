#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/image.h"

namespace hamletry {

/// Flat triangles in screen pixels, drawn in order over the scene at the screen's full resolution.
class DrawList {
public:
    struct Point {
        Vec2 position{0};
        Vec2 uv{0};
        Color color;  ///< Multiplies the image.
    };
    /// Neighbours in the list that share an image and a clip, and so one draw call.
    struct Run {
        ImagePtr image;
        Rect clip;
        std::uint32_t firstPoint = 0, pointCount = 0;
    };

    /// Raised for each picture, and only when one is drawn, with an empty list to fill.
    static inline Event<DrawList&> OnDrawEvent;

    /// Three points to a triangle, in either winding. Without an image the points' colours stand alone.
    void AddTriangles(std::span<const Point> corners, const ImagePtr& image = nullptr);
    void AddRect(Rect rect, Color color, const ImagePtr& image = nullptr, Rect uv = {{0, 0}, {1, 1}});

    /// Cuts what follows to `rect`, within the clip that holds already.
    void PushClip(Rect rect);
    void PopClip() { clips.pop_back(); }

    /// Tells that what was just added paints all of `rect`, within the clip, without letting anything show through.
    void AddCover(Rect rect);
    /// Whether a single cover hides all of `rect`, as a loading screen hides the scene.
    bool Hides(Rect rect) const;

    const std::vector<Point>& Points() const { return points; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    Rect Clip() const;

    std::vector<Point> points;
    std::vector<Run> runs;
    std::vector<Rect> clips;
    std::vector<Rect> covers;
};

}  // namespace hamletry
