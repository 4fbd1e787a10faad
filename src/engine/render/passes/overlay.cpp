/*
 * Draws a list of flat triangles over the screen, with one upload for the points and one call for
 * each run. The runs are drawn in list order without a depth test, so later ones cover earlier
 * ones. Colours have their alpha multiplied in throughout: the shader does it for the tint,
 * TextureCache::Flat for the images, and the blend function counts on it.
 */
#include "engine/render/passes/overlay.h"

namespace hamletry {
namespace {

const std::string Flat = R"(
VARYING vec2 uv;
VARYING vec4 tint;
#ifdef VERTEX
uniform vec4 screenSize;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
void main() {
    uv = positionAndUv.zw;
    tint = color;
    gl_Position = vec4(positionAndUv.xy / screenSize.xy * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D image;
void main() {
    pixel = vec4(tint.rgb * tint.a, tint.a);
#ifdef TEXTURED
    pixel *= texture(image, uv);
#endif
}
#endif
)";

}  // namespace

Overlay::Overlay(gl::TextureCache& textures) : textures(textures), plain(Flat), textured("#define TEXTURED\n" + Flat) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint location = 0;
    // Both attributes take four floats, so the UVs have to lie right behind `position` in a Point.
    for (const std::size_t offset : {offsetof(DrawList::Point, position), offsetof(DrawList::Point, color)}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Point),
                              reinterpret_cast<void*>(offset));
    }
}

void Overlay::Draw(const DrawList& list, const gl::Target& screen) {
    screen.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::span points(list.Points());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size_bytes()), points.data(), GL_STREAM_DRAW);
    // Uniforms belong to a program, so both need the size.
    for (const gl::Program* program : {&plain, &textured}) program->Use().Set("screenSize", Vec4(screen.Size(), 0, 0));
    for (const DrawList::Run& run : list.Runs()) {
        if (run.image) textures.Flat(run.image).Bind(0);
        (run.image ? textured : plain).Use();
        // Replaces the scissor that `screen.Bind()` set; the last run's clip stays in force until
        // another is set.
        gl::Region::Covering(run.clip).Scissor();
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstPoint), static_cast<GLsizei>(run.pointCount));
        gl::Count(static_cast<GLsizei>(run.pointCount));
    }
    glEnable(GL_CULL_FACE);
}

}  // namespace hamletry
