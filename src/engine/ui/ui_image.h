#pragma once

#include "engine/render/image.h"
#include "engine/ui/graphic.h"

namespace hamletry {

/// A rounded panel in a plain colour, or a picture. Lengths are in canvas units.
class UIImage : public Graphic {
public:
    struct Edge {
        float width = 0;
        Color color;
    };
    struct Shadow {
        float blur = 0, drop = 0;
        Color color{0, 0, 0, 0};
    };

    UIImage() = default;

    ImagePtr sprite;  ///< Optional; shown whole and undistorted in place of the panel.
    float cornerRadius = 0;
    float fillAmount = 1;  ///< How much of the width is painted, from the left.
    Color tint;            ///< Multiplies `color`; a widget shows hovering and pressing with it.
    Edge border;           ///< Inside the panel's outline.
    Edge ring;             ///< Around it; a widget shows its focus with it.
    Shadow shadow;

    void Paint(DrawList& list, const UIRect& rect, float opacity) const override;
};

}  // namespace hamletry
