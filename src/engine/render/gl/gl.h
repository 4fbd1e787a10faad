#pragma once

#include <utility>

#include <epoxy/gl.h>

/// Thin owners of OpenGL's objects.
namespace hamletry::gl {

/// Owns the name of one object.
class Name {
public:
    using Maker = void (*)(GLsizei, GLuint*);
    using Deleter = void (*)(GLsizei, const GLuint*);

    Name() = default;
    Name(Maker make, Deleter erase) : erase(erase) { make(1, &value); }
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept {
        std::swap(value, other.value);
        std::swap(erase, other.erase);
        return *this;
    }
    ~Name() {
        if (value) erase(1, &value);
    }

    operator GLuint() const { return value; }

private:
    GLuint value = 0;
    Deleter erase = nullptr;
};

/// The work done since it was last reset.
struct Tally {
    int calls = 0, triangles = 0;
};
inline Tally tally;

inline void Count(GLsizei corners) {
    ++tally.calls;
    tally.triangles += corners / 3;
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace hamletry::gl
