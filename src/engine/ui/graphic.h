#pragma once

#include "engine/scene/component.h"

namespace hamletry {

class DrawList;
class UIRect;

/// Something that is painted into its object's `UIRect`. An object carries at most one.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = false;  ///< Whether it catches the pointer.

    /// The room that it would like, in canvas units.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    virtual void Paint(DrawList& list, const UIRect& rect, float opacity) const = 0;
};

}  // namespace hamletry
