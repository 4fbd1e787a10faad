#pragma once

namespace hamletry {

/// What the player can trade between looks and speed. The renderer reads these for every picture.
struct QualitySettings {
    static inline float renderScale = 1;       ///< The scene's resolution against the screen's, from 0.25 to 2.
    static inline float shadowDistance = 500;  ///< How far from the camera shadows reach; 0 turns them off.
    static inline bool depthTexture = true;    ///< Darkened creases and the water's pale shore.
    static inline bool postProcessing = true;  ///< Smooth edges, glow and a vignette.
    static inline bool reflections = true;     ///< Whether water mirrors what stands in it.
    static inline float lodBias = 1;           ///< How far small pieces are drawn; useful from 0.25 to 2.
};

}  // namespace hamletry
