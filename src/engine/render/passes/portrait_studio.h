/*
 * Ties the studio reached by RenderPortrait to an object's lifetime, with a borrowed painter that
 * must outlive it.
 */
#pragma once

#include "engine/render/passes/painter.h"
#include "engine/render/portrait.h"

namespace hamletry {

/// Takes the pictures that `RenderPortrait` asks for, while it exists.
class PortraitStudio {
public:
    explicit PortraitStudio(Painter& painter) : painter(painter) { current = this; }
    PortraitStudio(const PortraitStudio&) = delete;
    PortraitStudio& operator=(const PortraitStudio&) = delete;
    ~PortraitStudio() { current = nullptr; }

    // Holds a single studio: the constructor sets it and the destructor clears it, so lifetimes
    // must not overlap.
    static inline PortraitStudio* current = nullptr;

    Image Take(const Object& model, const PortraitView& pose);

private:
    Painter& painter;
    gl::Target target{gl::Target::Kind::ColorAndDepth};
};

}  // namespace hamletry
