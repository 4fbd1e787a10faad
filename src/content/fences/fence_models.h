#pragma once

#include "content/kit/model.h"

namespace hamletry {

/// The two things that can stand along the forward edge of a slot, whose floor is at the origin. Each ends in half a
/// post, which its neighbour completes.
struct FenceParts {
    Model railing, gate;
    Model cornerPost;  ///< In the forward right corner.
};

FenceParts TimberFence();
FenceParts Balustrade();
FenceParts PicketFence();

}  // namespace hamletry
