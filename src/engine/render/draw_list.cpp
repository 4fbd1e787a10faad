#include "engine/render/draw_list.h"

#include "engine/render/screen.h"

namespace hamletry {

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

void DrawList::PushClip(Rect rect) {
    const Rect outer = Clip();
    const Vec2 low = glm::max(rect.position, outer.position);
    const Vec2 high = glm::min(rect.position + rect.size, outer.position + outer.size);
    clips.push_back({low, glm::max(high - low, 0.f)});
}

Rect DrawList::Clip() const { return clips.empty() ? Screen::Area() : clips.back(); }

}  // namespace hamletry
