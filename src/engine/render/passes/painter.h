#pragma once

#include <map>
#include <span>

#include "engine/render/gl/program.h"
#include "engine/render/passes/view.h"
#include "engine/render/pieces/batch.h"
#include "engine/render/sky.h"

namespace hamletry {

class LightField;
class SunShadows;

/// Everything that lights a view. What is null is left out.
struct Illumination {
    Sky sky;
    Vec3 toSun{0, 1, 0}, sunlight{0};
    Bounds water;
    Color deepWater;
    const SunShadows* shadows = nullptr;
    const LightField* field = nullptr;
    bool creases = false;
    const gl::Texture* mirror = nullptr;  ///< The scene mirrored in the water, as this view sees it.
    bool cutOut = false;  ///< No background, and an alpha that tells where there is something instead of what glows.
};

/// Draws batches into the bound target, pass by pass.
class Painter {
public:
    explicit Painter(gl::TextureCache& textures);

    /// Clears the view's region and fills it. Returns whether anything in it glows.
    bool Paint(const View& view, std::span<Batch* const> batches, const Illumination& light);

private:
    void Begin(const View& view, const Illumination& light);
    void PaintPanorama(const View& view, const ImagePtr& panorama);
    void PaintHighlights(std::span<Batch* const> batches);
    void PaintBatches(std::span<Batch* const> batches, float opacity = 1);
    unsigned FeaturesOf(const Style& style) const;
    void BindPaint(const Style& style);

    gl::TextureCache& textures;
    gl::Name uniforms{glGenBuffers, glDeleteBuffers};
    gl::Program panoramaProgram;
    std::map<unsigned, gl::Program> programs;
    unsigned availableFeatures = 0;
};

}  // namespace hamletry
