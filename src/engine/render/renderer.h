#pragma once

#include <memory>

#include "engine/render/image.h"

namespace hamletry {

/// Draws the open scene with OpenGL ES 3.0. There is at most one, and the context is current for all its life.
/// It may come and go at any time: the scene runs the same without it.
class Renderer {
public:
    /// What the last picture took.
    struct Statistics {
        int calls = 0, triangles = 0;
    };

    /// How post-processing smooths edges. Multisampling is finer, but doubles the work of a software renderer.
    enum class Edges { Filtered, Multisampled };

    /// The interface alone stands on the colour of the sky, and needs few of the scene's shaders and textures.
    enum class Subject { Everything, Interface };

    /// Picks the edges that suit the machine.
    Renderer();
    explicit Renderer(Edges edges);
    ~Renderer();

    /// Catches up with the scene's changes, as each picture does first.
    void Prepare();
    /// Draws every camera's view and then the interface into the window, which is `Screen::size` large.
    void Draw(Subject subject = Subject::Everything);
    /// Draws the same into an image instead.
    Image Capture(Subject subject = Subject::Everything);
    Statistics LastPicture() const;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};

}  // namespace hamletry
