#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

/// Works out where the active rectangles on and under an object lie on the screen, and writes that into them:
/// widths first, then the heights that follow from those, then positions.
class Layout {
public:
    struct Element {
        UIRect* rect = nullptr;
        Graphic* graphic = nullptr;  ///< Optional.
        float opacity = 1;
    };

    /// The rectangles in painting order.
    static std::vector<Element> Arrange(UIRect& root, Rect area, float pixelsPerUnit);

private:
    struct Node;
    struct Frame;

    void Place(const Node& node, Vec2 corner, const Frame& parent);
    void PlaceChildren(const Node& node, const Frame& frame);

    std::vector<Element> elements, overlays;
};

}  // namespace hamletry
