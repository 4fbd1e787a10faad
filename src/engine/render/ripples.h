#pragma once

#include "engine/render/image.h"

namespace hamletry {

/// A seamless sheet of small waves for water: red and green are its slope, blue its height and alpha the net of light
/// that plays on it.
const ImagePtr& Ripples();

}  // namespace hamletry
