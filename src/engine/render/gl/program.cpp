/*
 * Builds a GL program from one source text by compiling it twice, with different defines put
 * before it, and linking the two stages. The constructor leaves the new program in use, because it
 * gives the samplers their units right away. Set writes to whichever program GL has in use, so Use
 * has to come first; both return the program, so that the calls can be chained.
 */
#include "engine/render/gl/program.h"

#include <stdexcept>

namespace hamletry::gl {
namespace {

constexpr const char* Preamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DArray;
precision highp sampler2DShadow;
precision highp sampler3D;
)";

void ThrowWithLog(GLuint name, PFNGLGETSHADERINFOLOGPROC readLog) {
    std::array<char, 2048> log{};
    readLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader could not be built: {}", log.data()));
}

}  // namespace

Program::Program(const std::string& source, std::initializer_list<const char*> samplers) {
    Attach(GL_VERTEX_SHADER, "#define VERTEX\n#define VARYING out\n" + source);
    Attach(GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define VARYING in\nout vec4 pixel;\n" + source);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) ThrowWithLog(name, glGetProgramInfoLog);
    Use();
    GLint unit = 0;
    for (const char* sampler : samplers) glUniform1i(glGetUniformLocation(name, sampler), unit++);
}

void Program::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    // The preamble goes first because GLSL wants `#version` ahead of everything else; defines that
    // a caller puts before its source still land behind it.
    const std::array parts{Preamble, source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    // The shader is attached by now, so GL just marks it for deletion, and it can still be queried
    // below.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowWithLog(shader, glGetShaderInfoLog);
}

const Program& Program::Use() const {
    glUseProgram(name);
    return *this;
}

const Program& Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, &value.x);
    return *this;
}

const Program& Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
    return *this;
}

}  // namespace hamletry::gl
