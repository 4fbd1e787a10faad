/*
 * Covers the viewport with a strip of four corners made from `gl_VertexID` alone, so it needs no
 * vertex buffer, and puts it at the far plane.
 */
#include "engine/render/passes/full_view.h"

#include "engine/render/gl/gl.h"

namespace hamletry {

std::string FullViewShader(const std::string& fragmentStage) {
    return R"(
VARYING vec2 uv;
#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID / 2, gl_VertexID % 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
}
#else
)" + fragmentStage +
           "#endif\n";
}

void DrawFullView() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl::Count(6);
}

}  // namespace hamletry
