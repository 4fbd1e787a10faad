/*
 * Points pile up in one array, and runs mark the stretches that share an image and a clip. Clips
 * are stored already cut to the one around them, so the last alone tells what holds, and popping
 * it brings back the outer one.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace hamletry {
namespace {

/// The part of `rect` that lies within `outer`.
Rect Within(Rect rect, Rect outer) {
    const Vec2 low = glm::max(rect.position, outer.position);
    const Vec2 high = glm::min(rect.position + rect.size, outer.position + outer.size);
    // Rectangles that do not meet give a size of 0, not a negative one.
    return {low, glm::max(high - low, 0.f)};
}

}  // namespace

void DrawList::AddTriangles(std::span<const Point> corners, const ImagePtr& image) {
    if (runs.empty() || runs.back().image != image || runs.back().clip != Clip())
        runs.push_back({image, Clip(), static_cast<std::uint32_t>(points.size())});
    points.insert(points.end(), corners.begin(), corners.end());
    runs.back().pointCount += corners.size();
}

void DrawList::AddRect(Rect rect, Color color, const ImagePtr& image, Rect uv) {
    const auto at = [&](float x, float y) {
        return Point{rect.position + rect.size * Vec2(x, y), uv.position + uv.size * Vec2(x, y), color};
    };
    AddTriangles(std::array{at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)}, image);
}

void DrawList::PushClip(Rect rect) { clips.push_back(Within(rect, Clip())); }

void DrawList::AddCover(Rect rect) { covers.push_back(Within(rect, Clip())); }

bool DrawList::Hides(Rect rect) const {
    // A rectangle is hidden if cutting it to a cover leaves it unchanged. Two covers that hide it
    // only together do not count.
    return std::ranges::any_of(covers, [&](const Rect& cover) { return Within(rect, cover) == rect; });
}

Rect DrawList::Clip() const { return clips.empty() ? Screen::Area() : clips.back(); }

}  // namespace hamletry
