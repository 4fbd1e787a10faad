#pragma once

#include <memory>

#include "engine/render/material.h"

namespace hamletry {

/// One seamless picture for each `Brush`, in its order. A repeat is two storeys wide and high.
std::shared_ptr<const PatternSet> TownBrushwork();
/// Starts painting them on other threads, for a program that is about to draw.
void PaintBrushworkAhead();

}  // namespace hamletry
