#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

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

    Sprite sprite;  ///< Optional; shown whole and undistorted in place of the panel.
    float cornerRadius = 0;
    float fillAmount = 1;  ///< How much of the width is painted, from the left.
    Color tint;            ///< Multiplies `color`; a widget shows hovering and pressing with it.
    float footShade = 1;   ///< Darkens the panel towards its lower edge.
    Edge border;           ///< Inside the panel's outline.
    Edge ring;             ///< Around it; a widget shows its focus with it.
    Shadow shadow;

    void Paint(DrawList& list, const UIRect& rect, float opacity) const override;

private:
    void PaintSprite(DrawList& list, Rect area, float opacity) const;
};

}  // namespace hamletry
