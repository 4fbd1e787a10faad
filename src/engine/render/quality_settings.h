#pragma once

namespace hamletry {

/// What the player can trade between looks and speed. The renderer reads these for every picture.
struct QualitySettings {
    static inline float renderScale = 1;       ///< The scene's resolution against the screen's, from 0.25 to 2.
    static inline float shadowDistance = 500;  ///< A camera farther than this from the scene sees no shadows.
    static inline bool depthTexture = true;    ///< Darkened creases and the water's pale shore.
    static inline bool postProcessing = true;  ///< Smooth edges, glow and a vignette.
    static inline bool reflections = true;     ///< Whether water mirrors what stands in it.
    static inline float lodBias = 1;           ///< How far small details are drawn; useful from 0.25 to 2.
};

}  // namespace hamletry
