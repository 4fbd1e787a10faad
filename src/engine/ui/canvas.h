#pragma once

#include "engine/render/roster.h"
#include "engine/ui/layout.h"

namespace hamletry {

/// The root of a tree of `UIRect`s, as large as the screen. Whatever the screen, a canvas is at least
/// `LandscapeRoom` or at least `PortraitRoom` large.
class Canvas : public Rostered<Canvas> {
public:
    static inline const Vec2 LandscapeRoom{1200, 900}, PortraitRoom{720, 1200};

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}
    int SortOrder() const { return sortOrder; }

    /// Pixels per canvas unit on the present screen.
    static float Scale();
    /// Lays out every live canvas. The result is in painting order, and holds until the scene next changes.
    static std::vector<Layout::Element> ArrangeAll();
    static void PaintAll(DrawList& list);

private:
    void OnCreate() override;

    int sortOrder;  ///< Greater ones lie on top.
};

}  // namespace hamletry
