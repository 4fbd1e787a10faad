/*
 * Turns text into rimmed labels and directions into arrows, and hands both to `DebugDraw`. A
 * label's image is made once for each pair of text and pixel size and then reused.
 */
#include "devtools/overlays/gizmos.h"

#include "engine/text/font.h"
#include "engine/ui/canvas.h"

namespace hamletry {
namespace {

constexpr float CanvasUnitsPerPoint = 2;

/// White letters with a black rim, which can be read against anything.
ImagePtr Outlined(const ImagePtr& letters) {
    if (!letters) return nullptr;
    // Outside the image the ink counts as zero, so the loops below may look past its edges.
    const auto inkAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < letters->width && y < letters->height ? letters->Get(x, y).a : 0;
    };
    Image image(letters->width + 2, letters->height + 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The nine steps cover the letter's pixel and its eight neighbours: step 5 reads (x -
            // 2, y - 1). The strongest ink among them becomes the alpha, which widens the shape by
            // one pixel each way.
            float rim = 0;
            for (int around = 0; around < 9; ++around) rim = std::max(rim, inkAt(x - around % 3, y - around / 3));
            image.Set(x, y, Color{}.Shaded(inkAt(x - 1, y - 1)).WithAlpha(rim));
        }
    }
    return std::make_shared<const Image>(std::move(image));
}

}  // namespace

void GizmosExtended::DrawString(const std::string& text, Vec3 worldPosition, Color textColor, float textSize) {
    static std::map<std::pair<std::string, int>, ImagePtr> labels;
    const int pixels = static_cast<int>(std::round(textSize * CanvasUnitsPerPoint * Canvas::Scale()));
    const auto [label, isNew] = labels.try_emplace({text, pixels});
    // An empty result is stored as well, so it is not rasterized again.
    if (isNew) label->second = Outlined(Font("Comfortaa-Bold.ttf").Rasterize(text, pixels));
    DebugDraw::Label(worldPosition, label->second, textColor);
}

void GizmosExtended::DrawArrow(Vec3 from, Vec3 direction, Color color, float headLength, float headAngle) {
    DebugDraw::Ray(from, direction, color);
    for (const float turn : {180 + headAngle, 180 - headAngle})
        DebugDraw::Ray(from + direction, LookRotation(direction) * Yaw(turn) * Axis::Forward * headLength, color);
}

}  // namespace hamletry
