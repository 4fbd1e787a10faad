/*
 * Turns a laid-out screen into the widgets that can be reached, then picks the one that a step in
 * a direction should land on. The first function filters elements by what is painted over them,
 * and the second ranks a list of widgets by distance from the starting one. Both read the screen
 * rectangles and scales that the layout wrote into each rectangle, so they describe the last
 * arrangement.
 */
#include "engine/ui/focus_search.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace hamletry {
namespace {

// Only the size is compared, not the position; the extra pixel absorbs rounding.
bool IsBackdrop(const Layout::Element& element) {
    return element.graphic && element.graphic->raycastTarget &&
           glm::all(glm::greaterThan(element.rect->ScreenRect().size + 1.f, Vec2(Screen::size)));
}

/// How far a step has to go, with going sideways counted dearer. None for a rectangle that does not lie that way.
std::optional<float> StepCost(Rect from, Rect to, Int2 direction) {
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 gap = glm::abs(offset) - (from.size + to.size) / 2.f;
    // Neighbours may overlap by up to a quarter of the starting size: with 100 wide rectangles,
    // centres 80 apart give a gap of -20 and pass, while 70 apart gives -30 and fails.
    if (offset[along] * direction[along] <= 0 || gap[along] < -from.size[along] / 4) return std::nullopt;
    // With a gap of 10 along, 20 across and centres 60 apart across, the cost is 10 + 60 + 6 = 76.
    return gap[along] + 3 * std::max(gap[across], 0.f) + 0.1f * std::abs(offset[across]);
}

}  // namespace

std::vector<Selectable*> ReachableWidgets(std::span<const Layout::Element> elements) {
    std::vector<Selectable*> widgets;
    for (const Layout::Element& element : elements) {
        auto* widget = element.rect->Owner().Get<Selectable>();
        // Later elements paint over earlier ones, so a backdrop discards all widgets gathered so
        // far, and is not added itself.
        if (IsBackdrop(element))
            widgets.clear();
        else if (widget && widget->IsLive() && element.rect->PixelScale() > 0)
            widgets.push_back(widget);
    }
    return widgets;
}

Selectable* NeighbourOf(const Selectable& from, Int2 direction, std::span<Selectable* const> widgets) {
    const Rect origin = from.Owner().Get<UIRect>()->ScreenRect();
    const ScrollView* ownList = from.Owner().GetInParent<ScrollView>();
    Selectable* best = nullptr;
    // False sorts before true, so a candidate in the same list beats one outside it at any cost.
    std::pair bestRank{true, std::numeric_limits<float>::infinity()};
    for (Selectable* widget : widgets) {
        const UIRect& rect = *widget->Owner().Get<UIRect>();
        const bool outside = !ownList || widget->Owner().GetInParent<ScrollView>() != ownList;
        // Rows of the own list may be scrolled out of view and still be chosen; others need their
        // centre inside their clip.
        if (outside && !rect.ScreenClip().Contains(rect.ScreenRect().Center())) continue;
        const auto cost = StepCost(origin, rect.ScreenRect(), direction);
        if (!cost || std::pair{outside, *cost} >= bestRank) continue;
        best = widget;
        bestRank = {outside, *cost};
    }
    return best;
}

}  // namespace hamletry
