#pragma once

#include "engine/render/gl/texture.h"

namespace hamletry::gl {

/// A box of whole pixels.
struct Region {
    Int2 position{0}, size{0};

    /// The whole pixels that a rectangle touches.
    static Region Covering(Rect rect);
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    /// Confines drawing and clearing to it, while the scissor test is on.
    void Scissor() const { glScissor(position.x, position.y, size.x, size.y); }
};

/// Something to draw into.
class Target {
public:
    enum class Kind { Window, Color, ColorAndDepth, Multisampled, Depth };

    explicit Target(Kind kind) : kind(kind) {}

    /// What it holds is lost when the size changes.
    void Resize(Int2 value);
    Int2 Size() const { return size; }
    /// Draws into all of it from now on.
    void Bind() const;
    /// Its colours; for `Depth`, its depths, set up for shadow look-ups.
    const Texture& Texels() const { return texture; }

    void CopyTo(const Target& other, Region region) const;
    Image Read() const;

private:
    void AttachTexture(GLenum attachment, GLenum format);
    Name AttachBuffer(GLenum attachment, GLenum format, int samples) const;

    Kind kind;
    Int2 size{0};
    Name framebuffer, colorBuffer, depthBuffer;
    Texture texture;
};

}  // namespace hamletry::gl
