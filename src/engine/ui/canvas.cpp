/*
 * Sizes, lays out and paints the canvases. ArrangeAll yields elements from the lowest canvas to
 * the highest, and PaintAll draws them in that order, each within its own clip.
 */
#include "engine/ui/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hamletry {

float Canvas::Scale() {
    const auto fitting = [](Vec2 room) { return std::min(Screen::size.x / room.x, Screen::size.y / room.y); };
    // The roomier fit wins. On 1920 x 1080, landscape gives min(1.6, 1.2) = 1.2 and portrait
    // min(2.67, 0.9) = 0.9, so the scale is 1.2 and the canvas 1600 x 900. The floor keeps the
    // scale above zero on an empty screen.
    return std::max({fitting(LandscapeRoom), fitting(PortraitRoom), 0.01f});
}

std::vector<Layout::Element> Canvas::ArrangeAll() {
    std::vector<Canvas*> canvases = Live();
    // Stable, so canvases with equal order keep their sequence from Live().
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    std::vector<Layout::Element> all;
    for (const Canvas* canvas : canvases) {
        if (UIRect* root = canvas->Owner().Get<UIRect>())
            std::ranges::copy(Layout::Arrange(*root, Screen::Area(), Scale()), std::back_inserter(all));
    }
    return all;
}

void Canvas::PaintAll(DrawList& list) {
    for (const auto& [rect, graphic, opacity] : ArrangeAll()) {
        if (!graphic || opacity <= 0 || rect->PixelScale() <= 0) continue;
        list.PushClip(rect->ScreenClip());
        graphic->Paint(list, *rect, opacity);
        list.PopClip();
    }
}

// The static makes the first canvas subscribe once on behalf of all.
void Canvas::OnCreate() { static const Subscription painting = DrawList::OnDrawEvent.Subscribe(&Canvas::PaintAll); }

}  // namespace hamletry
