/*
 * Divides a distance in pixels by the pixel scale to get a shift in canvas units.
 */
#include "engine/ui/ui_rect.h"

namespace hamletry {

void UIRect::MoveToScreenPoint(Vec2 point) {
    if (pixelScale > 0) anchoredPosition = (point - unshiftedCenter) / pixelScale;
}

}  // namespace hamletry
