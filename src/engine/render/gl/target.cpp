/*
 * Gives framebuffers their storage, binds them and copies between them. Resize builds the storage,
 * so it must come before any drawing; the size starts at 0 and a request is raised to at least 1,
 * so the first call is never taken for a repeat. Multisampled colours live in a renderbuffer and
 * leave Texels() without a picture, so CopyTo has to resolve them into another target first. Bind
 * also resets the viewport and the scissor to the whole target.
 */
#include "engine/render/gl/target.h"

namespace hamletry::gl {

Region Region::Covering(Rect rect) {
    // Rounds outwards: from 1.5 with a size of 2, low is 1 and high is ceil(3.5) = 4, so three
    // pixels are covered.
    const Int2 low = glm::floor(rect.position), high = glm::ceil(rect.position + rect.size);
    return {low, high - low};
}

void Target::Resize(Int2 value) {
    value = glm::max(value, 1);
    if (std::exchange(size, value) == value || kind == Kind::Window) return;
    framebuffer = Name(glGenFramebuffers, glDeleteFramebuffers);
    // What is attached below goes to whichever framebuffer is bound.
    Bind();
    if (kind == Kind::Depth) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // Reaches the new depth texture because the Texture constructor leaves it bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return;
    }
    const int samples = kind == Kind::Multisampled ? 4 : 0;
    if (samples > 0)
        colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    else
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (kind != Kind::Color) depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, samples);
}

void Target::AttachTexture(GLenum attachment, GLenum format) {
    texture = Texture(GL_TEXTURE_2D, format, {size, 1});
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

Name Target::AttachBuffer(GLenum attachment, GLenum format, int samples) const {
    Name buffer(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    Region{{0, 0}, size}.Scissor();
}

void Target::CopyTo(const Target& other, Region region) const {
    if (region.IsEmpty()) return;
    other.Bind();
    // Bind has set both the drawing and the reading side to the other target; this turns the
    // reading side back to this one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const Int2 low = region.position, high = low + region.size;
    // A scissor keeps some drivers from taking the short way.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                      kind == Kind::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
}

Image Target::Read() const {
    Bind();
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace hamletry::gl
