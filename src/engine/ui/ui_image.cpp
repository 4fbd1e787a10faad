/*
 * Paints a panel, or a sprite in its place, into the draw list. The panel goes down from back to
 * front: shadow, fill, border, ring. RoundedRect builds each of these by tracing outlines at
 * several distances from one shape and filling the space between them with triangles, whose corner
 * colours make the soft edges.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {
namespace {

/// A rounded rectangle in pixels, painted as bands between outlines that run parallel to it.
class RoundedRect {
public:
    /// An outline this far outside the shape, and its colour.
    struct Contour {
        float distance;
        Color color;
    };

    // The radius is cut to half the shorter side: 15 on an area of 40 by 20 becomes 10, which
    // rounds the short ends into half circles.
    RoundedRect(DrawList& list, Rect area, float radius, float footShade = 1)
        : list(list), area(area), radius(std::min({radius, area.size.x / 2, area.size.y / 2})), footShade(footShade) {}

    // A fan from the first point fills the outline, which works because the outline is convex.
    void Inside(Contour edge) const {
        const Outline outline = Trace(edge);
        for (int i = 1; i + 1 < Points; ++i) list.AddTriangles(std::array{outline[0], outline[i], outline[i + 1]});
    }

    // Needs at least one contour, and takes them from the inside out; each neighbouring pair
    // becomes one closed band.
    void Bands(std::initializer_list<Contour> contours) const {
        Outline inner = Trace(*contours.begin());
        for (const Contour& contour : std::span(contours).subspan(1)) {
            const Outline outer = Trace(contour);
            // Starting `last` at the final point joins the end of the outline to its beginning;
            // otherwise the band would have a gap.
            for (int i = 0, last = Points - 1; i < Points; last = i++)
                list.AddTriangles(std::array{inner[last], outer[last], outer[i], inner[last], outer[i], inner[i]});
            inner = outer;
        }
    }

    /// These two fade out over one pixel, which smooths their edges.
    void Solid(Color color) const {
        Inside({-0.5f, color});
        Bands({{-0.5f, color}, {0.5f, color.WithAlpha(0)}});
    }
    void Stroke(float from, float to, Color color) const {
        const Color clear = color.WithAlpha(0);
        // Keeps the two fading edges, each a pixel wide, from crossing: a stroke from -0.3 to 0 is
        // widened to end at 0.7.
        to = std::max(to, from + 1);
        Bands({{from - 0.5f, clear}, {from + 0.5f, color}, {to - 0.5f, color}, {to + 0.5f, clear}});
    }

private:
    static constexpr int PointsPerCorner = 9, Points = 4 * PointsPerCorner;
    using Outline = std::array<DrawList::Point, Points>;

    Outline Trace(Contour contour) const {
        static const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        // An outline further in than the shape is deep collapses onto the middle instead of
        // turning inside out.
        const Vec2 half = glm::max(area.size / 2.f + contour.distance, 0.f);
        const float bend = std::max(radius + contour.distance, 0.f);
        Outline outline;
        for (int i = 0; i < Points; ++i) {
            const int corner = i / PointsPerCorner;
            // A corner's nine points include both ends of its quarter turn: point 0 lies at 0
            // degrees, 4 at 45 and 8 at 90. Point 9 opens the next corner at 90 again, and the
            // straight side runs between those two.
            const float angle = glm::half_pi<float>() * (corner + i % PointsPerCorner / (PointsPerCorner - 1.f));
            const Vec2 offset = corners[corner] * (half - bend) + bend * Vec2(std::cos(angle), std::sin(angle));
            const float shade = Lerp(footShade, 1.f, 0.5f + offset.y / area.size.y);
            outline[i] = {.position = area.Center() + offset, .color = contour.color.Shaded(shade)};
        }
        return outline;
    }

    DrawList& list;
    Rect area;
    float radius, footShade;
};

Color Faded(Color color, float opacity) { return color.WithAlpha(color.a * opacity); }

void PaintShadow(const RoundedRect& shape, float blur, Color color, bool peeksOut) {
    // Without this the shadow is hollow from `blur` inside its outline. With a blur of 8 and a
    // drop of 4 the hollow ends 4 units above the panel's foot, behind the panel; with a drop of
    // 12 it would show 4 units below it.
    if (peeksOut) shape.Inside({-blur, color});
    shape.Bands(
        {{-blur, color}, {-blur / 2, Faded(color, 0.85f)}, {blur / 2, Faded(color, 0.15f)}, {blur, Faded(color, 0)}});
}

}  // namespace

void UIImage::Paint(DrawList& list, const UIRect& rect, float opacity) const {
    Rect area = rect.ScreenRect();
    if (sprite) return PaintSprite(list, area, opacity);
    area.size.x *= glm::clamp(fillAmount, 0.f, 1.f);
    if (area.size.x <= 0 || area.size.y <= 0) return;

    const float scale = rect.PixelScale(), radius = cornerRadius * scale;
    if (shadow.color.a > 0) {
        const RoundedRect below(list, {area.position - Vec2(0, shadow.drop * scale), area.size}, radius);
        PaintShadow(below, std::max(shadow.blur * scale, 0.7f), Faded(shadow.color, opacity),
                    shadow.drop > shadow.blur);
    }
    const RoundedRect shape(list, area, radius, footShade);
    const Color fill = Faded(color * tint, opacity);
    if (color.a > 0) shape.Solid(fill);
    // Rounded corners or a translucent fill let what lies behind show through, so neither counts
    // as a cover.
    if (fill.a >= 1 && radius <= 0) list.AddCover(area);
    if (border.width > 0) shape.Stroke(-border.width * scale, 0, Faded(border.color, opacity));
    // Begins one canvas unit inside the outline, so that no gap opens between panel and ring; a
    // width of 3 reaches 2 units beyond it.
    if (ring.width > 0) shape.Stroke(-scale, (ring.width - 1) * scale, Faded(ring.color, opacity));
}

void UIImage::PaintSprite(DrawList& list, Rect area, float opacity) const {
    const ImagePtr& image = sprite.Get();
    if (image->pixels.empty()) return;
    const Vec2 natural(image->width, image->height);
    // The smaller ratio fits the whole picture in: 200 by 100 in an area of 100 by 100 is halved
    // to 100 by 50.
    const Vec2 size = natural * std::min(area.size.x / natural.x, area.size.y / natural.y);
    const Vec2 filled(glm::clamp(fillAmount, 0.f, 1.f), 1);
    // The same share cuts the rectangle and the picture's coordinates, so a partly filled sprite
    // is cropped rather than squeezed.
    list.AddRect({area.Center() - size / 2.f, size * filled}, Faded(color * tint, opacity), image, {Vec2(0), filled});
}

}  // namespace hamletry
