#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

namespace hamletry::gl {

/// A shader whose two stages share one source, told apart by `VERTEX` and `FRAGMENT`. A `VARYING` passes between them.
class Program {
public:
    /// The samplers are given the texture units 0, 1, 2… in the order listed. Throws when the source does not compile.
    explicit Program(const std::string& source, std::initializer_list<const char*> samplers = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    const Program& Use() const;
    /// Only on the program in use.
    const Program& Set(const char* uniform, Vec4 value) const;
    const Program& Set(const char* uniform, const Mat4& value) const;

private:
    void Attach(GLenum stage, const std::string& source) const;

    GLuint name = glCreateProgram();
};

}  // namespace hamletry::gl
