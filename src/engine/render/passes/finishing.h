#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace hamletry {

/// Carries the drawn scene over to the screen, at the screen's size.
class Finishing {
public:
    /// With `smoothEdges`, polishing also filters the stair steps out of a scene that was not multisampled.
    explicit Finishing(bool smoothEdges);

    void Copy(const gl::Target& scene, const gl::Target& screen) const;
    /// Also darkens the corners and, with `halos`, spreads the light of what glows.
    void Polish(const gl::Target& scene, const gl::Target& screen, bool halos);

private:
    void SpreadHalos(const gl::Target& scene);

    gl::Program copy, polish, polishWithHalos, gather, blur;
    gl::Target halo{gl::Target::Kind::Color}, halfBlurred{gl::Target::Kind::Color};
};

}  // namespace hamletry
