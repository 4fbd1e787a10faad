#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace hamletry {

/// Carries the drawn scene over to the screen, at the screen's size. The scene's alpha says what becomes of a pixel:
/// one half nothing, more a halo, less a blur.
class Finishing {
public:
    /// With `smoothEdges`, polishing also filters the stair steps out of a scene that was not multisampled.
    explicit Finishing(bool smoothEdges);

    void Copy(const gl::Target& scene, const gl::Target& screen) const;
    /// Also blurs the distance, darkens the corners and, with `halos`, spreads the light of what glows.
    void Polish(const gl::Target& scene, const gl::Target& screen, bool halos);

private:
    gl::Program copy, polish, polishWithHalos, gatherDistant, gatherGlow, soften, blur;
    gl::Target defocused{gl::Target::Kind::Color}, halo{gl::Target::Kind::Color}, scratch{gl::Target::Kind::Color};
};

}  // namespace hamletry
