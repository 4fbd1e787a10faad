#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/gl.h"
#include "engine/render/material.h"

namespace hamletry::gl {

/// Smoothly filtered texels.
class Texture {
public:
    Texture() = default;
    /// Room for texels of that format; `size.z` counts for arrays and volumes only. Leaves it bound.
    Texture(GLenum kind, GLenum format, Int3 size, GLenum wrap = GL_CLAMP_TO_EDGE, bool mipmaps = false);

    void Bind(int unit) const;
    GLuint Id() const { return name; }

private:
    Name name;
    GLenum kind = GL_TEXTURE_2D;
};

/// Uploads images when they are first drawn, and keeps them for as long as anyone else does.
class TextureCache {
public:
    /// With `fineFiltering`, tiled textures stay sharp at a slant, which only a graphics card does quickly.
    explicit TextureCache(bool fineFiltering) : fineFiltering(fineFiltering) {}

    /// A plain texture that does not repeat, with its alpha multiplied in.
    const Texture& Flat(const ImagePtr& image);
    /// An array of repeating layers.
    const Texture& Tiled(const ImagePtr& image);
    const Texture& Tiled(const std::shared_ptr<const PatternSet>& patterns);

    void DropUnused();

private:
    struct Entry {
        Texture texture;
        int revision = -1;
    };
    using Entries = std::map<std::weak_ptr<const void>, Entry, std::owner_less<>>;

    bool fineFiltering;
    Entries flat, tiled;
};

}  // namespace hamletry::gl
