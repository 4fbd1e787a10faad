/*
 * Uploads images into GL textures and caches them by the identity of the shared object they came
 * from. A look-up finds or makes an entry and uploads when its revision differs from the image's;
 * a fresh entry has -1, which an image counting up from 0 does not reach. The keys are weak, so
 * the cache keeps no image alive, and DropUnused removes the entries whose image is gone. The
 * Texture constructor leaves its texture bound on the upload unit, and the upload calls rely on
 * that.
 */
#include "engine/render/gl/texture.h"

#include <bit>
#include <span>

namespace hamletry::gl {
namespace {

/// Uploading must not disturb the units that shaders read.
constexpr int UploadUnit = 7;

Image Painted(const Image& image) { return image.paintLater ? image.paintLater() : image; }

Texture UploadFlat(Image image) {
    // Widened to int because the product does not fit a byte: 200 at an alpha of 128 gives 25600 /
    // 255 = 100.
    for (glm::u8vec4& pixel : image.pixels) pixel = {Int3(pixel) * int{pixel.a} / 255, pixel.a};
    Texture texture(GL_TEXTURE_2D, GL_RGBA8, {image.width, image.height, 1});
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return texture;
}

Texture UploadTiled(std::span<const Image> layers, bool fineFiltering) {
    const Int3 size(layers[0].width, layers[0].height, layers.size());
    Texture texture(GL_TEXTURE_2D_ARRAY, GL_RGBA8, size, GL_REPEAT, true);
    for (int z = 0; z < size.z; ++z)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, z, size.x, size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        layers[z].pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    if (!fineFiltering) return texture;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
    return texture;
}

}  // namespace

Texture::Texture(GLenum kind, GLenum format, Int3 size, GLenum wrap, bool mipmaps)
    : name(glGenTextures, glDeleteTextures), kind(kind) {
    Bind(UploadUnit);
    // GL refuses storage without extent, so an empty image still gets one texel.
    size = glm::max(size, 1);
    // A full chain down to one texel: an edge of 256 has a bit width of 9, for 256, 128 and so on
    // to 1.
    const auto levels = static_cast<GLsizei>(mipmaps ? std::bit_width<unsigned>(std::max(size.x, size.y)) : 1);
    if (kind == GL_TEXTURE_2D)
        glTexStorage2D(kind, levels, format, size.x, size.y);
    else
        glTexStorage3D(kind, levels, format, size.x, size.y, size.z);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(kind, axis, static_cast<GLint>(wrap));
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, name);
}

const Texture& TextureCache::Flat(const ImagePtr& image) {
    Entry& entry = flat[image];
    // Notes the revision of the image asked for, not of the one that `paintLater` returned, as the
    // next look-up compares with the former.
    if (entry.revision != image->revision) entry = {UploadFlat(Painted(*image)), image->revision};
    return entry.texture;
}

const Texture& TextureCache::Tiled(const ImagePtr& image) {
    Entry& entry = tiled[image];
    if (entry.revision != image->revision)
        entry = {UploadTiled(std::array{Painted(*image)}, fineFiltering), image->revision};
    return entry.texture;
}

const Texture& TextureCache::Tiled(const std::shared_ptr<const PatternSet>& patterns) {
    Entry& entry = tiled[patterns];
    // Patterns carry no revision, so they are painted once and marked 0 for as long as the entry
    // lasts.
    if (entry.revision < 0) entry = {UploadTiled(patterns->paintLayers(), fineFiltering), 0};
    return entry.texture;
}

void TextureCache::DropUnused() {
    for (Entries* entries : {&flat, &tiled}) std::erase_if(*entries, [](auto& entry) { return entry.first.expired(); });
}

}  // namespace hamletry::gl
