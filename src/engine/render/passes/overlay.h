#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace hamletry {

/// Draws a `DrawList` over what a target holds.
class Overlay {
public:
    explicit Overlay(gl::TextureCache& textures);

    void Draw(const DrawList& list, const gl::Target& screen);

private:
    gl::TextureCache& textures;
    gl::Program plain, textured;
    gl::Name layout{glGenVertexArrays, glDeleteVertexArrays}, buffer{glGenBuffers, glDeleteBuffers};
};

}  // namespace hamletry
