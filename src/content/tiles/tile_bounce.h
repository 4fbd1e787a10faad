#pragma once

#include "engine/scene/template.h"

namespace hamletry {

class TileGeneratorBase;

/// Makes a generator's tiles bounce in and shrink away. The real pieces share their seams with the neighbours and must
/// not move, so a likeness of the tile does it for them.
class TileBounce : public Component {
public:
    /// The likeness stands on its origin.
    TileBounce(TileGeneratorBase& generator, Template likeness) : generator(generator), likeness(std::move(likeness)) {}

private:
    void OnEnable() override;
    void OnPlacing(Int3 voxel);
    void OnRemoving(Int3 voxel);
    Object& ShowLikeness(Int3 voxel) const;

    TileGeneratorBase& generator;
    Template likeness;
};

}  // namespace hamletry
